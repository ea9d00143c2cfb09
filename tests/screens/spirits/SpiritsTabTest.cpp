// The bag's spirits tab with the slots beside it, by touch against the sandbox.
#include "engine/controls/Menu.h"
#include "engine/input/TouchDispatcher.h"
#include "model/fate/CFateInfos.h"
#include "model/fate/FateRules.h"
#include "model/player/CPersonalInfo.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/common/CityHud.h"
#include "screens/spirits/CSpiritLoadUILayer.h"
#include "screens/spirits/FateIcon.h"
#include "screens/spirits/SpiritsTab.h"
#include "support/Game.h"
#include "ui/ItemTips.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/DialogWidget.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin::test {
namespace {

// The qualities decide the merges tested below: dropped on a tiger, a bear is absorbed, and merge
// all puts the dew into the hawk. Two spirits of quality 1 dropped on each other only bring up the
// message that they cannot merge.
constexpr int kBear = 1300001;   // quality 2
constexpr int kHawk = 1300002;   // quality 3
constexpr int kTiger = 1300007;  // quality 4
constexpr int kDew = 1300013;    // quality 1
constexpr int kMoss = 1300014;   // quality 1

// Plays the tab by touch and then looks in two places: bagFate and slotFate read the sandbox's
// record of the hero, while icon and slots read the nodes on screen. A test that checks both shows
// that the request went out and that its answer was drawn.
class SpiritBag : public GameTest {
protected:
    using Grids = std::vector<sandbox::FateGrid>;
    // Eight open grids; the spirits fill them from the first.
    void open(const std::vector<sandbox::FateGrid>& spirits) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.functions.insert(20);
            // Enough for the unlock tests: grids 8, 9 and 10 cost 10, 15 and 20, which leaves 55.
            hero.yuanbao = 100;
            hero.spirits.bag.resize(16);
            for (std::size_t grid = 0; grid < 16; ++grid) {
                hero.spirits.bag[grid] = grid < spirits.size() ? spirits[grid] : sandbox::FateGrid{};
                // Set after the line above, which replaces the whole grid and with it the open
                // flag. Grids 0 to 7 are open and 8 to 15 closed, whatever the caller passed, so a
                // ninth spirit would lie in a closed grid.
                hero.spirits.bag[grid].open = grid < 8;
            }
        });
        cityHud()->openSpiritLoader();
        game.wait(0.5);
        game.settle();
    }
    PlayerBagUILayer* bag() { return game.find<PlayerBagUILayer>(); }
    CSpiritLoadUILayer* slots() { return game.find<CSpiritLoadUILayer>(); }
    // spiritGridCorner counts within the panel, but touches need world coordinates. The 33 units
    // move the point off the corner into the grid.
    Vec2 grid(int id) { return bag()->spiritPanel()->toWorld(spiritGridCorner(id) + Vec2{33, 33}); }
    Vec2 slot(int id) {
        // A node's position is relative to its parent, so the parent does the conversion. Without
        // a frame the result is the origin, and a touch misses instead of crashing.
        engine::Node* frame = slots()->childByTag(CSpiritLoadUILayer::kFirstFrame + id);
        return frame ? frame->parent()->toWorld(frame->position()) : Vec2{};
    }
    // A closed grid's lock counts as an icon too, so a null result means the grid is both open and
    // empty.
    engine::Node* icon(int id) { return bag()->spiritPanel()->childByTag(oblin::SpiritsTab::kFirstIcon + id); }
    // Gives 0 for an empty grid. An id past the end of the bag throws.
    int bagFate(int id) { return game.sandbox->hero(Game::kHeroName).spirits.bag.at(id).fate; }
    int slotFate(int id) { return game.sandbox->hero(Game::kHeroName).spirits.slots.at(id).fate; }
    void drag(Vec2 from, Vec2 to) {
        game.drag(from, to, 10, 2);
        game.settle();
    }
    Button* buttonIn(const engine::Node* owner, int tag) {
        // The match must have the owner among its ancestors, so a button with the same tag in
        // another panel is not taken. The walk begins at the parent, so the owner itself does not
        // match.
        return dynamic_cast<Button*>(game.findLast([&](engine::Node& node) {
            if (node.tag() != tag || !dynamic_cast<Button*>(&node)) return false;
            for (const engine::Node* up = node.parent(); up; up = up->parent()) {
                if (up == owner) return true;
            }
            return false;
        }));
    }
    void pressIn(const engine::Node* owner, int tag) {
        Button* pressed = buttonIn(owner, tag);
        // A failed ASSERT leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(pressed) << tag;
        game.tap(&pressed->item());
        game.settle();
    }
    // A touch within one frame: no answer can come in before the next touch.
    static void touchAtOnce(Vec2 point) {
        engine::TouchDispatcher::instance().began(0, point);
        engine::TouchDispatcher::instance().ended(0, point);
    }
    // Does not settle, so the caller can touch something else while this request is still
    // unanswered.
    void pressTipAtOnce(oblin::SpiritsTab::Tag tag) {
        Button* pressed = tip() ? buttonIn(tip(), static_cast<int>(tag)) : nullptr;
        ASSERT_TRUE(pressed) << static_cast<int>(tag);
        touchAtOnce(pressed->item().worldBox().center());
    }
    GameTipsWidget* tip() { return game.find<GameTipsWidget>(); }
};

TEST_F(SpiritBag, ASpiritGoesIntoASlotAndBackAndOntoItsOwnGridOpensItsTip) {
    open({{.fate = kHawk, .grade = 2, .experience = 30}, {.fate = kBear, .locked = true}});
    ASSERT_TRUE(bag() && slots());
    ASSERT_TRUE(icon(1));
    EXPECT_TRUE(icon(1)->childByTag(kFateLockMarkTag));
    ASSERT_TRUE(icon(0));
    EXPECT_TRUE(icon(12)) << "a closed grid shows its lock";

    // Done step by step and not with drag(), because the copy exists only while the finger is
    // down.
    game.press(grid(0));
    game.move(grid(0) + Vec2{30, 10});
    game.move(slot(1) + Vec2{5, -5});
    game.step(2);
    EXPECT_TRUE(bag()->childByTag(oblin::SpiritsTab::kDragged)) << "the copy follows the finger";
    game.screenshot("spirits-tab-drag");
    game.release(slot(1) + Vec2{5, -5});
    game.settle();
    EXPECT_EQ(slotFate(1), kHawk);
    EXPECT_FALSE(icon(0));
    EXPECT_TRUE(slots()->childByTag(CSpiritLoadUILayer::kFirstPicture + 1));
    EXPECT_TRUE(game.shows("Hawk Spirit")) << "its name under the slot";
    EXPECT_FALSE(bag()->childByTag(oblin::SpiritsTab::kDragged));

    // It returns to grid 5, not to grid 0 where it came from, so the drop point has to choose the
    // grid.
    drag(slot(1), grid(5));
    EXPECT_EQ(bagFate(5), kHawk);
    EXPECT_FALSE(slots()->childByTag(CSpiritLoadUILayer::kFirstPicture + 1));
    EXPECT_TRUE(icon(5));

    // The drags above use this request as well, so the count is compared with itself and not with
    // a fixed number.
    const auto moves = game.sandbox->requests(182).size();
    drag(grid(5), grid(5) + Vec2{10, 8});
    EXPECT_EQ(game.sandbox->requests(182).size(), moves) << "its own grid is no move";
    ASSERT_TRUE(tip());
    // The 30 was given to the hawk in open(), so its experience has survived both moves.
    EXPECT_TRUE(game.shows("  30 / 120")) << "experience towards grade 3";
    game.screenshot("spirits-tip");
}

TEST_F(SpiritBag, NothingOfTheSlotsReachesOverTheBagBesideThem) {
    open({});
    ASSERT_TRUE(bag() && slots());
    // The bag lies to the right of the slots, so its left edge is the limit for the right edge of
    // what they show.
    const float bagEdge = bag()->worldBox().x;
    for (engine::Node* shown : game.shownNodes()) {
        if (dynamic_cast<engine::Menu*>(shown)) continue;  // a button's holder, as wide as the screen, draws nothing
        bool inSlots = false;
        for (const engine::Node* up = shown->parent(); up && !inSlots; up = up->parent()) inSlots = up == slots();
        if (inSlots) {
            EXPECT_LE(shown->worldBox().right(), bagEdge) << shown->tag();
        }
    }
}

TEST_F(SpiritBag, ASpiritDroppedOnAnotherAsksAndTheStrongerAbsorbs) {
    open({{.fate = kBear, .experience = 5}, {.fate = kTiger}, {.fate = kDew}, {.fate = kMoss}});
    drag(grid(0), grid(1));
    auto* dialog = game.find<DialogWidget>();
    ASSERT_TRUE(dialog);
    // The tiger is named first although the bear was the one dragged: quality decides the winner,
    // not the direction of the drag.
    const std::string asked =
        "Tiger Spirit" + text("SPIRIT_WILL_MERGE") + "Bear Spirit\n" + text("SPIRIT_GET_EXP") + "25";
    EXPECT_NE(game.shownTexts().find(asked), std::string::npos) << "the winner, and 20 for a bear with its own 5";
    game.screenshot("spirits-merge-confirmation");
    pressIn(dialog, DialogWidget::kConfirmTag);
    EXPECT_EQ(bagFate(1), kTiger);
    EXPECT_EQ(bagFate(0), 0);
    EXPECT_FALSE(icon(0));

    const auto moves = game.sandbox->requests(182).size();
    drag(grid(2), grid(3));
    ASSERT_TRUE(game.find<DialogWidget>());
    EXPECT_TRUE(game.shows(text("SPIRIT_INVALID_MERGE")));
    EXPECT_EQ(game.find<oblin::SpiritsTab>()->mergeDialogMode(), 0);
    // This dialog only informs. It has one button, and closing it must leave the request count as
    // it was.
    pressIn(game.find<DialogWidget>(), DialogWidget::kOnlyButtonTag);
    EXPECT_EQ(game.sandbox->requests(182).size(), moves) << "two wisps send nothing";
}

TEST_F(SpiritBag, ALockedSpiritStaysOutOfMergeAll) {
    open({{.fate = kBear}, {.fate = kHawk}, {.fate = kDew}});
    game.tap(grid(0));
    ASSERT_TRUE(tip());
    pressIn(tip(), static_cast<int>(oblin::SpiritsTab::Tag::Lock));
    EXPECT_TRUE(game.sandbox->hero(Game::kHeroName).spirits.bag[0].locked);
    ASSERT_TRUE(icon(0));
    EXPECT_TRUE(icon(0)->childByTag(kFateLockMarkTag)) << "the lock mark";

    // The hawk is the strongest spirit left unlocked, so it takes in the dew and keeps its grid.
    pressIn(bag(), static_cast<int>(oblin::SpiritsTab::Tag::MergeAll));
    EXPECT_EQ(bagFate(0), kBear) << "locked";
    EXPECT_EQ(bagFate(1), kHawk);
    EXPECT_EQ(bagFate(2), 0);
    EXPECT_FALSE(icon(2));
    game.screenshot("spirits-tab");
    // Now the hawk is the only unlocked spirit, and one alone has nothing to merge with.
    pressIn(bag(), static_cast<int>(oblin::SpiritsTab::Tag::MergeAll));
    EXPECT_TRUE(game.shows(text("SPIRIT_NO_FATE_TO_MERGE")));
}

TEST_F(SpiritBag, TheLockAnswerMarksTheSpiritItWasSentForThoughAnotherTipIsOpen) {
    open({{.fate = kBear}, {.fate = kHawk}});
    game.tap(grid(0));
    // The lock goes out for the bear and the hawk's tip opens within the same frame, so the answer
    // arrives while the wrong tip is showing.
    pressTipAtOnce(oblin::SpiritsTab::Tag::Lock);
    touchAtOnce(grid(1));
    ASSERT_TRUE(tip()) << "the hawk's tip, before the answer";
    game.settle();
    ASSERT_EQ(game.sandbox->requests(181).size(), 1U);
    EXPECT_TRUE(game.sandbox->hero(Game::kHeroName).spirits.bag[0].locked);
    ASSERT_TRUE(icon(0) && icon(1));
    EXPECT_TRUE(icon(0)->childByTag(kFateLockMarkTag)) << "the bear was locked";
    EXPECT_FALSE(icon(1)->childByTag(kFateLockMarkTag)) << "the hawk was not";
    EXPECT_FALSE(CFateInfos::getInstance()->bag.at(1).fate.locked);
}

TEST_F(SpiritBag, TappingAClosedGridPricesEveryClosedOneUpToItAndOpensThemOnce) {
    open({});
    game.tap(grid(10));
    ASSERT_TRUE(tip());
    // Grid 10 cannot be opened alone: 8, 9 and 10 come together, three grids for 45.
    EXPECT_TRUE(game.shows(formatText(text("BAG_ITEMTIP_TAIL_UNLOCK"), 10 + 15 + 20, 3)));
    game.screenshot("spirits-unlock-tip");
    pressIn(tip(), static_cast<int>(oblin::SpiritsTab::Tag::Unlock));
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, 100 - 45);
    EXPECT_EQ(player().yuanbao, 100 - 45) << "the wallet bar";
    for (int each : {8, 9, 10}) EXPECT_FALSE(icon(each)) << each;
    EXPECT_TRUE(icon(11));
    EXPECT_TRUE(CFateInfos::getInstance()->bag.at(10).isOpen);
}

TEST_F(SpiritBag, OneUnlockAtATimeOpensOnlyTheGridsItPaidFor) {
    open({});
    game.tap(grid(9));
    // Pays for grids 8 and 9, 10 + 15 = 25. The tip for grid 12 is then opened and pressed before
    // any answer.
    pressTipAtOnce(oblin::SpiritsTab::Tag::Unlock);
    touchAtOnce(grid(12));
    pressTipAtOnce(oblin::SpiritsTab::Tag::Unlock);
    game.settle();
    EXPECT_EQ(game.sandbox->requests(188).size(), 1U) << "the second waits for the first answer";
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, 100 - 25);
    for (int each : {8, 9}) EXPECT_FALSE(icon(each)) << each;
    // Opening the grids of the tip now on screen, instead of those the request named, would fail
    // here.
    for (int each : {10, 11, 12}) {
        EXPECT_TRUE(icon(each)) << each;
        EXPECT_FALSE(CFateInfos::getInstance()->bag.at(each).isOpen) << each;
    }
}

}  // namespace
}  // namespace oblin::test
