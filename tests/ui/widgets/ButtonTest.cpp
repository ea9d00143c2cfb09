// Buttons, dialogs, tabs and grids under a finger.
#include "engine/audio/Audio.h"
#include "support/PackTest.h"
#include "ui/Layout.h"
#include "ui/Screen.h"
#include "ui/widgets/PackWidget.h"
#include "ui/widgets/TabButton.h"

namespace oblin::test {
namespace {

using engine::create;
using engine::Node;

// Takes every report a widget can send in these tests and keeps them as one line of text, so that
// a check covers their order and number as well as their content.
struct Listener : ScreenLayer, TabDelegate, PackDelegate {
    void onButtondown(Node* button) override { note("press", button->tag()); }
    void onClickDown(Node*) override { log += "down "; }
    void onClickUp(Node*) override { log += "up "; }
    void onTabButtonDown(unsigned index) override { note("tab", static_cast<int>(index)); }
    void onPackClick(Node* slot, Vec2 centre) override {
        slotCentre = centre;
        note("slot", slot->tag());
    }

    // Logs first and reacts afterwards, so the entry is there even when the reaction removes the
    // widget that sent it.
    void note(const std::string& what, int number) {
        log += what + std::to_string(number) + ' ';
        if (reaction) reaction();
    }
    std::string heard() { return std::exchange(log, {}); }

    std::string log;
    Vec2 slotCentre;
    std::function<void()> reaction;
};

class Touching : public PackTest {
protected:
    // The button must be on screen, as the result of the search is used unchecked.
    void tapButton(int tag) { game.tap(&game.findTag<Button>(tag)->item()); }

    // Shown before each test body runs. The reference keeps the listener alive whatever a test
    // does to the scene.
    const engine::Ref<Listener> screen = game.show(create<Listener>());
};

TEST_F(Touching, AButtonIsPressedOnlyByAFingerLiftedOnIt) {
    Button* ok = screen->place(button(kDialogButton, kOkCaption), {100, 100}, 7);
    game.press({100, 100});
    EXPECT_TRUE(ok->getSelectedImage()->isShown());
    // Sliding off and lifting there still reports down and up, but no press and no sound.
    game.move({300, 100});
    game.release({300, 100});
    EXPECT_EQ(screen->heard(), "down up ");
    EXPECT_EQ(engine::audio().lastEffect(), "");

    game.tap({100, 100});
    EXPECT_EQ(screen->heard(), "down up press7 ");

    // A disabled button reports nothing at all, not even down and up, and shows its normal image.
    ok->setEnable(false);
    game.tap({100, 100});
    EXPECT_EQ(screen->heard(), "");
    EXPECT_TRUE(ok->getNormalImage()->isShown());
}

TEST_F(Touching, AButtonThatItsPressRemovesStillClicks) {
    screen->place(button(kDialogButton), {100, 100});
    // The button is taken off the screen while it is still reporting its press. Whatever it does
    // after that call, such as playing the click, must not rely on its still having a parent.
    screen->reaction = [&] { screen->removeAllChildren(); };
    game.tap({100, 100});
    EXPECT_TRUE(engine::audio().lastEffect().ends_with("click.ogg"));
}

TEST_F(Touching, AButtonOutlivesItsDelegate) {
    auto gone = create<Listener>();
    place(screen, button(kDialogButton), {100, 100}).delegate(gone.get());
    // The button was given a plain pointer, and this drops the test's reference to a listener that
    // never joined the scene. The tap must then click without calling it.
    gone.reset();
    game.step();
    game.tap({100, 100});
    EXPECT_TRUE(engine::audio().lastEffect().ends_with("click.ogg"));
}

TEST_F(Touching, ADarkButtonIsDarkerWhilePressedAndGreyWhileDisabled) {
    Button* dark = screen->place(darkButton("9901010"), {100, 100});
    // Sampled before any change, since both expected colours are worked out from it.
    const Color normal = game.pixel({100, 100});
    dark->setSelect();
    // Pressing scales the colour by 125/255, so a blue of 200 would become about 98. The margin of
    // 2 allows for rounding.
    EXPECT_NEAR(game.pixel({100, 100}).b, normal.b * 125 / 255, 2);
    dark->setEnable(false);
    const Color grey = game.pixel({100, 100});
    // Disabled, the three channels are weighted by brightness into one value, so red and blue must
    // come out equal.
    EXPECT_NEAR(grey.r, 0.299 * normal.r + 0.587 * normal.g + 0.114 * normal.b, 2);
    EXPECT_EQ(grey.r, grey.b);
}

TEST_F(Touching, ADialogBlocksWhatIsBelowUntilItsOwnButtonClosesIt) {
    screen->place(button(kDialogButton), {100, 100}, 7);
    // Each pair names a kind of dialog and the tag of one of its buttons. The dialog with two
    // buttons comes twice, so that each of them is shown to close it.
    const std::pair<ButtonType, int> cases[] = {
        {ButtonType::One, 100001}, {ButtonType::Two, 999}, {ButtonType::Two, 1000}};
    for (const auto& [type, tag] : cases) {
        DialogWidget::createDialogWidget(screen, type)->showDialog(screen);
        // Aimed at button 7, below the dialog. The whole log is compared, so even a stray "down"
        // or "up" from that button would fail the test.
        game.tap({100, 100});
        tapButton(tag);
        EXPECT_EQ(screen->heard(), "press" + std::to_string(tag) + ' ');
        EXPECT_FALSE(game.find<DialogWidget>());
    }
}

TEST_F(Touching, ConfirmRunsOnlyTheChosenActionWhichMayCloseTheScreen) {
    std::string chosen;
    for (int tag : {DialogWidget::kCancelTag, DialogWidget::kConfirmTag}) {
        ScreenLayer* page = game.show(create<ScreenLayer>());
        // The page goes first and the text is added after it, so the action must be able to finish
        // even though the page that asked for it has left the scene.
        page->confirm(
            "Sure?", [&] { page->removeFromParent(), chosen += "yes"; }, [&] { chosen += "no "; });
        tapButton(tag);
    }
    EXPECT_EQ(chosen, "no yes");
    EXPECT_FALSE(game.shows("Sure?"));
}

TEST_F(Touching, ADialogsBodyKeepsItsSizeUnlessItWouldRunIntoTheButtons) {
    const std::string shortBody = "Leave the game?";
    // Each sentence is 35 characters long, so the loop stops after seven of them, at 245.
    std::string longBody;
    while (longBody.size() < 240) longBody += "Every word of this runs on and on. ";
    for (const std::string& body : {shortBody, longBody}) {
        DialogWidget* dialog = screen->confirm(body, [] {});
        const auto* words = static_cast<const engine::Label*>(game.findText(body));
        // Rectangles are in screen coordinates, so the text can be compared with the buttons and
        // the dialog though they have different parents.
        const Rect box = words->worldBox();
        // The short text must keep size 18 and the long one must not.
        EXPECT_EQ(words->fontSize() == 18, body == shortBody);
        for (int tag : {DialogWidget::kConfirmTag, DialogWidget::kCancelTag}) {
            // y is the lower edge of the text, which may touch the top of a button but not go
            // below it.
            EXPECT_GE(box.y, game.findTag<Button>(tag)->item().worldBox().top()) << body.size();
        }
        // An intersection equal to the text's own box means that no part of it sticks out of the
        // dialog.
        EXPECT_EQ(dialog->worldBox().intersection(box), box);
        // Closed before the next round, so that the searches by text and tag find the new dialog
        // and not this one.
        dialog->closeDialog();
    }
}

TEST_F(Touching, TabsReportOnlyAChangeAndOneAlwaysLooksCurrent) {
    TabButton* tabs = screen->place(TabButton::create()).delegate(screen.get());
    for (int x : {100, 200, 300}) tabs->addTab({x, 400}, kOkCaption, kCancelCaption);
    // One mark for each tab, X where it looks selected, so a single comparison also catches two
    // tabs lit at once or none.
    const auto looks = [&] {
        std::string marks;
        for (unsigned i = 0; i < 3; ++i) marks += tabs->buttonAt(i)->isselected() ? 'X' : '-';
        return marks;
    };
    EXPECT_EQ(looks(), "X--");

    // The first tab is current from the start and the last tap repeats the one before, so just the
    // two in between are reported.
    for (int x : {100, 300, 200, 200}) game.tap({x, 400});
    EXPECT_EQ(screen->heard(), "tab2 tab1 ");
    // A finger that leaves the tab before lifting changes nothing.
    game.drag({200, 400}, {200, 100});
    EXPECT_EQ(looks(), "-X-");

    // Goes back to the tab that was current before, index 2, and returns it. Neither this nor
    // exchangeState is reported, which the empty log at the end shows.
    EXPECT_EQ(tabs->rebackState(), 2u);
    EXPECT_EQ(looks(), "--X");
    tabs->exchangeState(0);
    game.tap({100, 400});
    EXPECT_EQ(screen->heard(), "");
}

TEST_F(Touching, AGridReportsTheVisibleSlotOnWhichATouchEnds) {
    PackWidget* pack = screen->place(PackWidget::createPack("9901003", 10, 5, 8, 8), {400, 240}).delegate(screen.get());
    const auto centreOf = [&](int slot) { return pack->getItem(slot)->worldBox().center(); };
    // Ten slots are numbered 0 to 9; an index outside them gives null.
    EXPECT_FALSE(pack->getItem(10));
    EXPECT_FALSE(pack->getItem(-1));

    // The slot under the lifted finger counts, not the one where the touch began.
    game.drag(centreOf(0), centreOf(9));
    EXPECT_EQ(screen->heard(), "slot9 ");
    EXPECT_EQ(screen->slotCentre, centreOf(9));
    pack->getItem(3)->setVisible(false);
    game.tap(centreOf(3));
    EXPECT_EQ(screen->heard(), "");

    // Two slots now lie on the same spot, and both are reported, the lower index first.
    pack->getItem(1)->setPosition(pack->getItem(0)->position());
    game.tap(centreOf(0));
    EXPECT_EQ(screen->heard(), "slot0 slot1 ");
    // The first report empties the grid while the touch is still being worked through, so slot 1
    // is gone and must not be reported.
    screen->reaction = [&] { pack->removeAllItem(); };
    game.tap(centreOf(0));
    EXPECT_EQ(screen->heard(), "slot0 ");
}

}  // namespace
}  // namespace oblin::test
