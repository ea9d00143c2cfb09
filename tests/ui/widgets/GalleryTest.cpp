// Pages that show every widget in each of its states, for a person to look at: build/gallery/widgets-*.png.
#include "engine/draw/ColorLayer.h"
#include "support/PackTest.h"
#include "ui/CWarningBoxUILayer.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"
#include "ui/kit/UiSliderLayer.h"
#include "ui/widgets/AutoReturnRow_TextLabel.h"
#include "ui/widgets/CFlyingText.h"
#include "ui/widgets/CNaughtyNum.h"
#include "ui/widgets/CRollingBoard.h"
#include "ui/widgets/CTextureWord.h"
#include "ui/widgets/ControlSliderEx.h"
#include "ui/widgets/CursorTextField.h"
#include "ui/widgets/GameTipsWidget.h"
#include "ui/widgets/MultitypeContentWidget.h"
#include "ui/widgets/MyActionSprite.h"
#include "ui/widgets/NumberLabel.h"
#include "ui/widgets/PackWidget.h"
#include "ui/widgets/PopupListBox.h"
#include "ui/widgets/ProgressEx.h"
#include "ui/widgets/ShowFlutterLabel.h"
#include "ui/widgets/ShowNumTip.h"
#include "ui/widgets/TabButton.h"
#include "ui/widgets/TextFieldTTFWithCursor.h"
#include "ui/widgets/TimerWidget.h"

namespace oblin::test {
namespace {

using engine::create;
using engine::Node;

// A page fails when anything on it is missing from the pack.
class WidgetGallery : public PackTest {
protected:
    // The page, as a member, is already in the scene when this body runs. The backdrop is added
    // after it and needs z -1 to be drawn behind.
    WidgetGallery() { game.scene().addChild(create<engine::ColorLayer>(Color{70, 96, 84}), -1); }

    // Gives the page a window frame and centres it. Tests that fill a window call this first; the
    // others use the bare page.
    BaseGameUILayer* openWindow() {
        page->createDialogWithCloseBtn({740, 410}, "9805459");
        page->setPositionToCenterAnchorZero();
        return page;
    }

    // The scene owns the page, and the pointer is good for as long as the page stays in it.
    BaseGameUILayer* page = game.scene().addChild(create<BaseGameUILayer>(), 0);
};

TEST_F(WidgetGallery, Buttons) {
    openWindow();
    TabButton* tabs = page->place(TabButton::create());
    // Tabs stand 99 points apart, at x 78, 177 and 276.
    for (int x = 78; std::string_view caption : {"9805034", "9805035", "9805036"}) {
        tabs->addTab({x, 372}, caption);
        x += 99;
    }
    // Picks the middle tab, so the picture shows a selected tab between two that are not.
    tabs->exchangeState(1);
    page->place(nineSlice("9905036", {690, 180}), {370, 264});
    // One row for each state, 58 points apart, at y 322, 264 and 206. The buttons are made anew in
    // each round, so a state set in one row can't carry over to the next.
    for (int y = 322; std::string_view state : {"normal", "pressed", "disabled"}) {
        page->place(label(state, bold(15, kYellow)), {36, y}).anchor(kLeftMiddle);
        const std::pair<engine::Ref<Button>, int> row[] = {
            {button({"9901010", "9901009", "9905049"}, kOkCaption), 150},
            {textButton(kPanelButton, "Reinforce"), 252},
            {textButton(kWideButton, "Log in", bold(20).outlined()), 390},
            {darkButton("9901010", kCancelCaption), 520},
            {scaleButton("9901001"), 600},
            {button(kCloseButton), 670}};
        for (const auto& [each, x] : row) {
            page->place(each, {x, y}).enabled(state != "disabled");
            // Gives the button its pressed look without a finger, which is how a whole row can be
            // pressed at once.
            if (state == "pressed") each->setSelect();
        }
        y -= 58;
    }

    PackWidget* pack = page->place(PackWidget::createPack("9901003", 8, 4, 12, 12), {172, 94});
    for (int slot = 0; int goodsId : {1, 1000001, 1100004, 1300001}) {
        // Cells take their places from the slots, so they follow the grid's own spacing, and z 2
        // puts them above the slots. The second argument runs 0, 40, 80 and 120, so a cell given
        // zero is shown too.
        place(pack, goodsCell(goodsId, slot * 40), pack->getItem(slot)->position()).z(2);
        ++slot;
    }
    for (int quality = 2; quality <= 5; ++quality) {
        // Qualities 2 to 5 stand at x 395, 475, 555 and 635. The glow goes on the same point after
        // the sprite.
        const Vec2 at{235 + quality * 80, 130};
        page->place(MyActionSprite::createSprite(LotteryAward{.goodsId = 1000002 + quality}), at)->addNumToBtn(quality);
        page->place(qualityGlow(quality), at);
    }
    // The two ways to grey a picture, side by side: a finished sprite turned grey, and a picture
    // made grey from the start.
    page->place(MyActionSprite::createSprite(LotteryAward{.goodsId = 2}), {395, 56})->setGreyColor();
    page->place(greyPicture(goodsPictureName("1000002")), {475, 56});
    game.screenshot("widgets-buttons");
}

TEST_F(WidgetGallery, QuantitiesAndInputs) {
    constexpr std::string_view kBar = "137010312";
    openWindow();
    page->place(progressBar(kBar, "13701031", 65), {300, 365});
    const auto trail = progressBar(kBar, {}, 100);
    // Both bars use the same picture and start at 100, so the tint is what tells the trail from
    // the bar. It goes on the first child, which has to exist.
    trail->children().front()->setTint(kRed);
    page->place(ProgressEx::creat(progressBar(kBar, {}, 100), trail, picture("13701031")), {300, 320})
        ->updateValue(2, -60);
    page->place(Progress::create(100, 70, goodsPictureName("1000002"), {}, "9901003"), {660, 345});
    // The two sliders differ in value as well as in state, so the picture shows the knob at 0.3
    // when enabled and at 0.7 when not.
    for (const auto& [x, enabled] : {std::pair{190, true}, {450, false}}) {
        auto* volume =
            page->place(ControlSliderEx::create(picture("13001003"), picture("13001014"), picture("13001005")),
                        {x, 270})
                .get();
        volume->setValue(enabled ? 0.3f : 0.7f);
        volume->setEnabled(enabled);
    }

    page->place(TimerWidget::createTimer(kGreen, 0.6f), {110, 215})->setTimer(1, 23, 45);
    page->place(CNaughtyNum::create(1351101001, 90210, {}, 18), {230, 215});
    page->place(yellowDigits(), {340, 215})->showWords(4096);
    page->place(redDigits(), {470, 215})->showWords("-12@+3");
    page->place(NumberLabel::create(), {620, 203})->setNumber(738);

    // Three fields from the top down: an empty one that shows its placeholder, one with plain text
    // and one that hides what it holds.
    for (int y : {150, 105, 60}) {
        page->place(nineSlice("9905036", {220, 34}), {140, y});
        // The field is 22 high and placed by its lower edge, so y - 11 centres it in the frame
        // around y. Its 200 points leave 10 free at each side of the frame.
        auto* line = page->place(TextFieldTTFWithCursor::textFieldWithWidthHeight(200, 22, "Arial", 18, HAlign::Left),
                                 {40, y - 11})
                         .get();
        line->setPlaceHolder("Your name");
        line->setIsCipherEnabled(y == 60);
        line->setIsIsNeedToHideTTF(false);
        line->setString(y == 150 ? "" : "Ada 英雄");
    }
    page->place(nineSlice("9905036", {220, 124}), {380, 105});
    CursorTextField* letter =
        page->place(CursorTextField::textFieldWithPlaceHolder("", "Arial", 17), {280, 160}).anchor(kLeftTop);
    letter->setInputWidth(200);
    // The field must be open before the typing, as text goes to whichever input is active. The
    // letter is longer than 200 points and mixes two scripts, so it shows how lines are broken.
    letter->openIME();
    game.type("Dear friend, the wolves are back in the meadow. 快来帮忙");
    page->place(MultitypeContentWidget::createWidget(
                    "Bring #cc=0,255,0:three Wolf Fangs# to #cc=255,255,0:Brann# at the forge.", {200, 0}, "Arial", 17),
                {510, 160});
    game.wait(1);
    game.screenshot("widgets-quantities");
}

TEST_F(WidgetGallery, Dialogs) {
    DialogWidget* one = page->alert("The connection was lost.");
    one->addTitleContent("Notice", kYellow);
    // This box and the three after it are moved apart so that all of them can be seen in one
    // picture.
    one->setPosition({-60, 300});
    // Two sentences long, to be compared with the short question of the next dialog, which has the
    // same buttons.
    page->confirm(
            "Leaving now loses everything you have found in this place, and the stamina you paid is not given back. "
            "Leave all the same?",
            [] {})
        ->setPosition({330, 300});
    page->confirm("Sell three Wolf Fangs for 75 coins?", [] {})->setPosition({-60, 60});
    auto* box = page->place(CWarningBoxUILayer::create(
                                "255,255,255##Spend &&255,255,0##20 ingots&&255,255,255## on one more fight?", 0),
                            {440, 52})
                    .get();
    // Ticks the box by calling its handler with the box's own child. A tap could be taken by one
    // of the dialogs that are open as well.
    box->onButtondown(box->childByTag(CWarningBoxUILayer::Tag::TickBox));
    game.screenshot("widgets-dialogs");
}

TEST_F(WidgetGallery, PassingTexts) {
    // The board's texts are shared by the whole program, so they are set before the rolling
    // starts.
    Marquee::g_arrTexts = {"Ada has reached the top of the tower!"};
    page->place(CRollingBoard::create())->scheduleRolling();
    // The waits add up: when the picture is taken, the board has been rolling for at least 4.7 s
    // and the flying text has been up for at least 1.2 s.
    game.wait(3.5);
    Helper::flyText(std::vector<GoodsFly>{{1, 500}, {8, 120}, {1100004, 1}, {4, 2}});
    // flyText hands nothing back, so the text is looked up in the scene, which works only once it
    // has been started.
    game.find<CFlyingText>()->setPosition({240, -190});
    game.wait(1.2);
    Helper::showTip("Your bag is full.");
    waitForServer();

    GameTipsWidget* item = page->place(GameTipsWidget::create());
    item->addString("Dawn Blade", kMagenta);
    item->addString("Attack +60", kGreen);
    item->addString("Forged at first light by a smith who had not slept for a week, and it shows.");
    // Everything a tip holds is added first and showTips comes last, here and for the second tip
    // below.
    for (const char* action : {"Equip", "Sell"}) item->addButton(textButton({"9905002", "9905003"}, action, bold(14)));
    item->showTips({10, 10});

    const auto menu = create<engine::Menu>();
    for (const char* action : {"Whisper", "Add friend"})
        menu->addChild(create<engine::LabelItem>(label(action, bold(16))));
    // Comes after the loop because it arranges the items that the menu already has.
    menu->alignVertically();
    GameTipsWidget* choices = page->place(GameTipsWidget::create());
    choices->addTextButtons(menu);
    choices->showTips({10, 320});
    game.screenshot("widgets-tips");
}

TEST_F(WidgetGallery, MessagesAndRisingNumbers) {
    openWindow();
    // The one rectangle serves both the list and its frame, which is 12 points larger each way and
    // so leaves a border of 6 on every side.
    constexpr Rect kView{40, 150, 300, 200};
    page->place(nineSlice("9905036", {kView.width + 12, kView.height + 12}), kView.center());
    PopupListBox* messages = page->place(PopupListBox::create({300, 600}, kView.size(), kView.x, kView.y));
    messages->setPadding(44);
    messages->setFontSize(17);
    messages->createEditBox("9901033", "9901033", 0, 18, 0);
    messages->createButton({300, 88}, kDialogButton.normal, kDialogButton.selected);
    // The button exists only after createButton, and is found by its default tag.
    static_cast<Button*>(messages->childByTag(Button::kDefaultTag))->setTitle(kOkCaption);
    for (const char* words : {"Anyone for the ogre king?", "On my way!", "二缺一,快来"}) {
        // Each message takes a tap to open the input, the typing, and a tap on the button to send
        // it. The input is opened again each time instead of being taken for open.
        game.tap(game.find<kit::UiEditBox>());
        game.type(words);
        game.tap(messages->childByTag(Button::kDefaultTag));
    }
    game.tap(game.find<kit::UiEditBox>());
    // Typed but not sent, so the picture also shows the edit box with text in it.
    game.type("Wait for me");

    auto* row = page->place(AutoReturnRow_TextLabel::textFieldWithPlaceHolder("", "Arial", 17), {380, 300})
                    .anchor(kLeftTop)
                    .get();
    row->attachToInput();
    // Sent one key at a time, since the row breaks after eleven keys: "Eleven keys" is just that
    // long, which is why no space follows it. Cutting the text into single bytes works because it
    // is plain ASCII.
    for (const char letter : std::string_view("Eleven keysthen breaks")) game.type({&letter, 1});
    // Lets go of the input, so that the row can't pick up anything typed later.
    row->detachFromInput();

    auto* slider = page->place(create<kit::UiSliderLayer>(), {540, 200}).get();
    slider->setLine(picture("13001003"));
    slider->setSlider(picture("13001005"));
    slider->setLenght(240);
    slider->setRange(0, 10);
    slider->setPos(7);
    // The label is attached after the position was set, so it is given the matching 7 by hand.
    slider->setPosText(page->place(label("7", bold(18, kYellow)), {540, 230}));

    page->place(ShowNumTip::create(1234, "135050100", {420, 110}, 22, 0.9f));
    page->place(ShowNumTip::create("13501015", {470, 60}, 560, "135060100", {540, 60}, 22));
    const auto flutter = ShowFlutterLabel::instance();
    // The words are queued first, then given a place on the page, and start() sets them moving.
    flutter->addFlutterWidget("Attack", kWhite, "+12", kGreen);
    flutter->show({600, 480}, page);
    flutter->start();
    // The rising numbers were all started just above, so this one wait decides how far along they
    // are in the picture.
    game.wait(0.8);
    game.screenshot("widgets-messages");
}

}  // namespace
}  // namespace oblin::test
