/*
 * Checks which widget a touch is routed to, and how button groups, edit boxes, sliders, the layout
 * assistant and dialogs answer it. Touches go in through the game at screen positions, and the
 * widgets write into the shared diary, which is compared as one string so that missing, extra and
 * misplaced events all show. Several tests change the set of widgets between touches or in the
 * middle of one, as that is where routing depends on order. The last test is about positions and
 * sizes and needs no touch.
 */
#include "engine/draw/ColorLayer.h"
#include "engine/draw/RenderTexture.h"
#include "ui/kit/ExitSysLayer.h"
#include "ui/kit/KitTest.h"
#include "ui/kit/UiButton.h"
#include "ui/kit/UiDialog.h"
#include "ui/kit/UiEditBox.h"
#include "ui/kit/UiHelper.h"
#include "ui/kit/UiSliderLayer.h"
#include "ui/kit/UiTouchDispatcher.h"
#include "ui/layout/Pictures.h"

namespace oblin::test {
namespace {

using engine::create;
using engine::Ref;

struct Router : KitTest {
    static Ref<engine::Node> block(Size size = {100, 40}, Color color = kWhite) {
        return create<engine::ColorLayer>(color, size);
    }
    // Three in a row, centred on x = 290, 400 and 510.
    template <class Group>
    Group* showRow(Ref<Group> (*factory)(const kit::UiButton::Items&)) {
        // Tags start at 10, so a tag can't be mistaken for an index from 0 to 2. Blocks 100 wide
        // with 10 between them put the centres 110 apart.
        kit::UiButton::Items items;
        for (const int tag : {10, 11, 12}) {
            items.push_back(create<engine::PictureItem>(
                block(), nullptr, [this](engine::MenuItem& item) { diary_ += std::to_string(item.tag()) + ", "; }));
            items.back()->setTag(tag);
        }
        Group* group = game.show(factory(items), {400, 240});
        group->alignItemsHorizontallyWithPadding(10);
        return group;
    }
};

TEST_F(Router, TheNewestVisibleEnabledWidgetTakesTheWholeScreen) {
    // The high z is there to show that it has no say: the child, shown later, still gets the tap,
    // though the finger is far from both.
    game.show(probe("old"))->setZ(100);
    kit::UiObject* parent = game.show(create<kit::UiObject>());
    parent->addUiObject(probe("child"));
    game.tap({700, 400});
    // Disabling the parent takes its child out of the running too, and the touch falls to the
    // older probe.
    parent->setEnable(false);
    game.tap({700, 400});
    EXPECT_EQ(heard(), "child tapped, old tapped, ");

    const Ref<kit::UiDialog> dialog = kit::UiDialog::dialog();
    // Shown with showMode, the dialog swallows a tap even in the corner of the screen. Shown with
    // showDisMode it lets the same tap through, so "old" is heard once for two taps. The reference
    // keeps the dialog alive between the two.
    dialog->showMode(nullptr, 0);
    game.tap({5, 5});
    dialog->hideDialog();
    dialog->showDisMode(nullptr, 0);
    game.tap({5, 5});
    EXPECT_EQ(heard(), "old tapped, ");
}

TEST_F(Router, OneFingerIsRoutedAndPausingLetsItEnd) {
    game.show(probe("a"));
    game.press({1, 1}, 0);
    // A second finger, pressed while the first is down, is ignored along with its release.
    game.press({2, 2}, 1);
    game.release({2, 2}, 1);
    EXPECT_EQ(heard(), "");
    // Pausing turns away new touches, but the one already under way still gets its end. That makes
    // one tap and not two.
    kit::UiTouchDispatcher::sharedDispatcher()->pause(true);
    game.release({1, 1}, 0);
    game.tap({1, 1});
    EXPECT_EQ(heard(), "a tapped, ");
}

TEST_F(Router, TheLastRequestMadeDuringATouchWins) {
    Probe* widget = game.show(probe("a"));
    const Ref<Probe> visitor = probe("visitor");
    // Widgets come and go while the touch is being handed out. The visitor is added and removed,
    // so it must not be left registered, and the widget is turned off and on, so it must still be
    // there for the next tap.
    widget->whenTapped = [&] {
        game.show(visitor)->removeFromParent();
        widget->setTouchEnabled(false);
        widget->setTouchEnabled(true);
    };
    game.tap({1, 1});
    // Now the widget removes itself while tapped, so the third tap is heard by nobody.
    widget->whenTapped = [&] { widget->removeFromParent(); };
    game.tap({1, 1});
    game.tap({1, 1});
    EXPECT_EQ(heard(), "a tapped, a tapped, ");
}

TEST_F(Router, APlainGroupActivatesTheItemUnderTheLiftedFinger) {
    showRow(&kit::UiButton::buttonWithItems);
    kit::UiButton::setDefaultCallback([&] { diary_ += "click "; });
    // Pressed on item 10 and lifted on item 12, it is 12 that runs, with the default callback just
    // before it. Lifted off the row, as in the second drag, neither runs.
    game.drag({290, 240}, {510, 240});
    game.drag({290, 240}, {290, 100});
    EXPECT_EQ(heard(), "click 12, ");
}

TEST_F(Router, ARadioGroupKeepsItsSelectionThroughTouchesThatMissIt) {
    kit::UiRadioButton* radio = showRow(&kit::UiRadioButton::radioWithItems);
    EXPECT_EQ(radio->getSelectTag(), -1);
    radio->items()[2]->setEnabled(false);
    // The choice follows the finger to the middle item. A tap on the disabled item and one outside
    // the row leave it there.
    game.drag({290, 240}, {400, 240});
    game.tap({510, 240});
    game.tap({10, 10});
    EXPECT_EQ(radio->getSelectTag(), 11);
    EXPECT_FALSE(radio->items()[0]->isSelected());
    // The choice stays at index 1, the item with tag 11, and no callback runs.
    radio->setSelectIndex(0);
    EXPECT_EQ(radio->getSelectIndex(), 1);
    EXPECT_EQ(heard(), "11, ");
}

TEST_F(Router, AnEditBoxCountsDisplayWidthAndClosesOnALineBreakOrATouchOutside) {
    struct Listener : kit::UiEditBoxDelegator {
        void onEditBoxEmpty(engine::Node*) override { ++empties; }
        int empties = 0;
    } listener;
    kit::UiEditBox* box = game.show(kit::UiEditBox::create(block({200, 32}), nullptr, 5, 20), {400, 240});
    box->setPlaceHolder("Name");
    box->setDelegator(&listener);
    game.type("unheard");
    game.tapText("Name");
    // Latin letters count 1 and Chinese ones 2, against a limit of 5. "ab龙" makes 4, 王 would make
    // 6, and the "c" after it is dropped as well although it would fit.
    game.type("ab龙王c");
    EXPECT_EQ(box->getString(), "ab龙");
    box->setPassword(true);
    // The "d" fills the last place and the line break closes the input, so "ef" is lost. The stars
    // count width and not letters: four letters, five stars.
    game.type("d\nef");
    EXPECT_TRUE(game.shows("*****"));
    EXPECT_FALSE(engine::TextInput::isActive());

    game.tap(box);
    // Backspace takes whole letters, so three of them remove "d", 龙 and "b".
    game.backspace(3);
    EXPECT_EQ(box->getString(), "a");
    // The first empties the box and the second finds it empty already; both are reported.
    game.backspace(2);
    EXPECT_EQ(listener.empties, 2);
    EXPECT_TRUE(game.shows("Name"));
    game.tap({10, 10});
    EXPECT_FALSE(engine::TextInput::isActive());
}

TEST_F(Router, ASliderCutsItsLineIntoOneSegmentForEachValue) {
    kit::UiSliderLayer* slider = game.show(create<kit::UiSliderLayer>(), {400, 240});
    slider->setLine(block({300, 8}));
    slider->setSlider(block({20, 20}));
    // The range may be given the wrong way round. Values 1 to 10 cut the 300 points into segments
    // of 30, starting at x 250.
    slider->setRange(10, 1);
    slider->setCallback([&](kit::UiSliderLayer& self) { diary_ += std::to_string(self.getPos()) + " "; });
    // Does nothing, because the knob is at value 1, around x 265, and a drag counts only when it
    // starts on the knob.
    game.drag({400, 240}, {500, 240});
    // Steps of 120 pass x 385, 505, 625 and 745, which give 5, 9, 10 and again 10. Only a change
    // is reported, so neither the last step nor setValue(10) adds an entry.
    game.drag({265, 240}, {745, 240}, 4);
    slider->setValue(10);
    slider->setPos(4);
    EXPECT_EQ(heard(), "5 9 10 4 ");
    // Value 4 is the segment from 90 to 120 along the line. Its middle, 105, lies 45 left of the
    // line's centre.
    EXPECT_EQ(slider->getSlider()->x(), -45);
}

TEST_F(Router, TheLayoutAssistantDragsAndNudgesNodesUntilItIsClosed) {
    kit::UiObject* root = game.show(create<kit::UiObject>());
    engine::Node* node = root->addChild(block());
    node->setPosition({400, 300});
    root->debugLayer();
    game.drag({410, 310}, {430, 310});
    // Holding this button for 0.4 s nudges the node by 3 points: 400, plus 20 dragged, plus 3 is
    // 423.
    game.press({180, 110});
    game.wait(0.4);
    game.release({180, 110});
    EXPECT_EQ(node->position(), Vec2(423, 300));
    // This tap closes the assistant, so the drag that follows no longer moves the node.
    game.tap({150, 40});
    game.drag({430, 310}, {500, 310});
    EXPECT_EQ(node->position(), Vec2(423, 300));

    game.show(kit::ExitSysLayer::layerWithTarget([&] { diary_ = "back"; }));
    game.pressBack();
    EXPECT_EQ(heard(), "back");
}

TEST_F(Router, GridsAreCentredAndDialogsSlideToTheirPlaces) {
    kit::UiHelper::Nodes nodes;
    for (int i = 0; i < 7; ++i) nodes.push_back(game.show(block()));
    // Seven nodes make three rows. The seventh is alone in the last one and stands in the first
    // column, not in the middle.
    kit::UiHelper::alignItemsInRows(3, nodes, 20, 20, {400, 240});
    EXPECT_EQ(nodes[2]->position(), Vec2(510, 290));
    EXPECT_EQ(nodes[6]->position(), Vec2(290, 190));
    kit::UiHelper::alignItemsAtStartPos(2, nodes, {2.5, 5}, {10, 400});
    // 10 + 100 + 2.5 is 112.5, and the fraction is dropped. Downwards it is 400 - 40 - 5.
    EXPECT_EQ(nodes[3]->position(), Vec2(112, 355));

    nodes[0]->run(kit::UiHelper::createDialogAction({400, 300}, kit::DialogActionType::Right));
    game.wait(0.2);
    EXPECT_EQ(nodes[0]->position(), Vec2(400, 74));
    // A width that doesn't divide evenly gets a line to spare: 150 in 100 is measured as three
    // lines of 20, while 200 is exactly two.
    EXPECT_EQ(kit::UiHelper::getDimensionsSize({150, 20}, 100), Size(100, 60));
    EXPECT_EQ(kit::UiHelper::getDimensionsSize({200, 20}, 100), Size(100, 40));

    // A rim is as much wider than what it outlines as it is thick on both sides, and stands half its own size off
    // the corner of it.
    constexpr int kRim = 3;
    const auto gem = picture("9905037");
    gem->setPosition({50, 60});
    const auto rim = kit::UiHelper::createOutlineSprite(*gem, kRim, kRed, 255);
    const Size rimmed{gem->width() + 2 * kRim, gem->height() + 2 * kRim};
    EXPECT_EQ(rim->size(), rimmed);
    EXPECT_EQ(rim->position(), gem->position() + Vec2(rimmed.width / 2, rimmed.height / 2));
}

}  // namespace
}  // namespace oblin::test
