/*
 * Drives a menu whose items spread out from a main button along arms, by taps and by direct calls,
 * and checks where the items stand and what the delegate hears. The fixture is itself the
 * delegate, so presses and opening or closing notices gather in two vectors in the order they
 * come. The menu has to be made ready before it answers a tap, and places are read after waits
 * that outlast the movement.
 */
#include "screens/city/PopupMenu.h"

#include "screens/city/FunctionRow.h"
#include "support/PackTest.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

using enum popupType;

class FunctionMenu : public PackTest, public PopupMenuDelegate {
protected:
    static constexpr Vec2 kMain{756, 40};

    FunctionMenu() {
        menu->setDelegate(this);
        menu->setDistance(70);
        menu->addMenu("13402109", LeftArm, func::kTasks);
        menu->addMenu("13402043", LeftArm, func::kAttributes);
        menu->addMenu("13402310", UpperArm, func::kSystem);
    }
    void popupCallBack(engine::Node*, int functionId, popupType arm) override { presses.emplace_back(functionId, arm); }
    void onPopupMenuDown(MainButtonDownType type) override { moves.push_back(type); }

    void expectAt(int functionId, Vec2 place) {
        EXPECT_NEAR(menu->item(functionId)->x(), place.x, 0.01) << functionId;
        EXPECT_NEAR(menu->item(functionId)->y(), place.y, 0.01) << functionId;
    }

    // The initialiser runs before the constructor's body, so the menu already exists when the body
    // sets the delegate and adds the items.
    PopupMenu* menu = game.show(engine::create<PopupMenu>(kMain, "10201003", "10201002"));
    std::vector<std::pair<int, popupType>> presses;
    std::vector<MainButtonDownType> moves;
};

TEST_F(FunctionMenu, ItOpensOnceReadyTakesNoPressWhileItMovesAndClosesAgain) {
    game.tap(kMain);
    EXPECT_FALSE(menu->isOpen());

    menu->setReady();
    game.tap(kMain);
    game.wait(0.6);
    // Both taps fall within the opening movement, one on an item's place and one on the main
    // button, and neither may count.
    game.tap({756, 114});
    game.tap(kMain);
    game.wait(0.4);
    EXPECT_TRUE(presses.empty());
    // The item added last stands nearest to the main button: 756 - 74 = 682 for the attributes,
    // and one distance of 70 further, 612, for the tasks.
    expectAt(func::kAttributes, {682, 40});
    expectAt(func::kTasks, {612, 40});

    game.tap({612, 40});
    game.tap({756, 114});
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(presses, (decltype(presses){{func::kTasks, LeftArm}, {func::kSystem, UpperArm}}));

    game.tap(kMain);
    game.wait(0.3);
    EXPECT_FALSE(menu->item(func::kTasks)->isVisible());
    EXPECT_EQ(moves, (std::vector{MainButtonDownType::Opened, MainButtonDownType::Closed}));
}

TEST_F(FunctionMenu, OpenedWhileItClosesItEndsOpenWithEveryItemInPlace) {
    menu->setReady();
    menu->openPopupMenu();
    game.wait(1);
    menu->closePopupMenu();
    game.wait(0.1);
    // Reopens 0.1 seconds into the closing. If the end of that closing still ran, it would hide
    // the items of a menu that is open again.
    menu->openPopupMenu();
    game.wait(1);
    EXPECT_TRUE(menu->item(func::kTasks)->isVisible());
    expectAt(func::kTasks, {612, 40});
}

TEST_F(FunctionMenu, AnEnteringItemIsGivenRoomAndStaysHiddenUntilItsBurst) {
    menu->setReady();
    menu->showBoomAni();  // nothing has entered yet
    // The first finds the menu closed, the second open.
    for (const auto& [id, x] : {std::pair{func::kBag, 612.f}, {func::kSkills, 542.f}}) {
        menu->addMenuByAction("13402044", LeftArm, id);
        EXPECT_EQ(menu->getIconPos(), (Vec2{x, 40}));
        menu->runMoveActionPre();
        game.wait(1);
        EXPECT_FALSE(menu->item(id)->isVisible());
        expectAt(id, {x, 40});
        expectAt(func::kTasks, {x - 70, 40});
        menu->showBoomAni();
        EXPECT_TRUE(menu->item(id)->isVisible());
    }
}

TEST_F(FunctionMenu, TheGuidesPlaceOfAnItemLeavesOutTheGap) {
    // Counts whole distances from the main button: 756 - 2 * 70 = 616, where the item itself is
    // drawn at 612. An arm that does not hold the function gives no place.
    EXPECT_EQ(menu->getBtnPos(LeftArm, func::kTasks), (Vec2{616, 40}));
    EXPECT_EQ(menu->getBtnPos(UpperArm, func::kSystem), (Vec2{756, 110}));
    EXPECT_FALSE(menu->getBtnPos(UpperArm, func::kTasks));
    EXPECT_FALSE(menu->getBtnPos(TopRow, func::kTasks));
}

}  // namespace
}  // namespace oblin::test
