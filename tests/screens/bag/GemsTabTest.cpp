/*
 * Checks the gems tab of the bag: how the rocks in the client's store are laid out on grids, how
 * gaps in the store's keys are drawn, and what stays shut until its function opens. Some tests
 * change the store directly and then call rocksChanged(), since the grids are compared with the
 * store only after that call. A rock's key is its grid's position counted over pages of sixteen,
 * so key 20 is index 4 on page 1.
 */
#include "core/GlobalManager.h"
#include "engine/text/Label.h"
#include "model/equipment/RockStore.h"
#include "screens/bag/GemsTab.h"
#include "screens/bag/ItemTipRock.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/common/Screens.h"
#include "support/Game.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/PackWidget.h"

namespace oblin::test {
namespace {

constexpr int kRocksFunction = 36;

// The fixture hides the screen class of the same name, so the tests write ::oblin::GemsTab when
// they mean the tab itself.
class GemsTab : public GameTest {
protected:
    // Types 1 to `kinds`, of grade 1, type t held t times.
    void open(int kinds, bool rocksOpen = true) {
        game.startInCity([&](Sandbox::Hero& hero) {
            // Emptied first so that type t ends up at key t - 1 with count t: type 5 lies in grid
            // 4 and shows "5".
            hero.workshop.rocks.clear();
            for (int type = 1; type <= kinds; ++type) hero.workshop.rocks.push_back({type, 1, type});
            if (rocksOpen) hero.functions.insert(kRocksFunction);
        });
        ASSERT_TRUE(openScreen(screen::kBag, {BagArgs::kGems}));
        game.settle();
    }
    PlayerBagUILayer* bag() { return game.find<PlayerBagUILayer>(); }
    engine::Node* slot(int index) { return bag()->packOf(bag()->currentPage())->getItem(index); }
    bool hasIcon(int index) { return slot(index)->childByTag(0) != nullptr; }
    std::string count(int index) {
        const auto* label = dynamic_cast<engine::Label*>(slot(index)->childByTag(1));
        return label ? label->text() : "";
    }
    void swipeToNextPage() {
        const Rect box = slot(5)->worldBox();
        game.drag({box.center().x + 90, box.center().y}, {box.center().x - 90, box.center().y});
        game.settle();
        game.wait(0.5);
        game.settle();
    }
};

// The sample knows only five kinds; the others stand for what a reload would give under their keys.
void fillStore(int kinds) {
    auto& rocks = CRockInfos::getInstance()->rocks;
    // A copy, because the loop below adds to the container it came from.
    const CRockInfo ruby = rocks.at(0).rock;
    // Starts at the present size, so it relies on the keys running from 0 without a gap. Key 20
    // gets type 21 and count 21.
    for (int key = static_cast<int>(rocks.size()); key < kinds; ++key) {
        CRockInfo rock = ruby;
        rock.type = key + 1;
        rock.count = key + 1;
        rocks[key] = {.index = key, .rock = rock};
    }
}

TEST_F(GemsTab, RocksLieOnPagesOfSixteenWithTheirCounts) {
    open(5);
    EXPECT_TRUE(hasIcon(0) && hasIcon(4));
    EXPECT_EQ(count(0), "") << "a single rock shows no count";
    EXPECT_EQ(count(4), "5");
    EXPECT_FALSE(hasIcon(5));
    game.screenshot("bag-gems");

    // Twenty-one rocks fill the first page and put five on the second, at indexes 0 to 4.
    fillStore(21);
    bag()->rocksChanged();
    EXPECT_TRUE(hasIcon(15));
    swipeToNextPage();
    ASSERT_EQ(bag()->currentPage(), 1);
    EXPECT_TRUE(hasIcon(0) && hasIcon(4));
    EXPECT_EQ(count(4), "21");
    EXPECT_FALSE(hasIcon(5));
}

TEST_F(GemsTab, AGapInTheKeysIsAnEmptyGridAndTheRocksAfterItKeepTheirGrids) {
    open(5);
    // Takes out type 1 of grade 1, the single rock at key 0. The others keep their keys and must
    // not move up.
    cutOneRockAfterFillIn(*CRockInfos::getInstance(), 1, 1);
    bag()->rocksChanged();
    EXPECT_FALSE(hasIcon(0));
    EXPECT_EQ(count(1), "2");
    EXPECT_EQ(count(4), "5");

    // The tip of the grid drawn is that of the rock under its key.
    game.tap(slot(4));
    auto* tip = game.find<ItemTipRock>();
    ASSERT_TRUE(tip);
    EXPECT_EQ(game.find<::oblin::GemsTab>()->currentRockKey(), 4);
    game.tap(slot(0));
    EXPECT_EQ(game.find<::oblin::GemsTab>()->currentRockKey(), 4) << "an empty grid names no rock";

    // The new rock takes the freed key 0 and not the next one at the end.
    addOneRockAfterFillIn(*CRockInfos::getInstance(), CRockInfo{.type = 6, .grade = 1, .pictureId = "1200011"});
    bag()->rocksChanged();
    EXPECT_TRUE(hasIcon(0));
}

TEST_F(GemsTab, ThePanelsStayShutUntilTheirFunctionOpens) {
    open(2, false);
    for (const auto tag : {::oblin::GemsTab::Tag::Merge, ::oblin::GemsTab::Tag::FillIn}) {
        game.tap(game.findTag<Button>(tag));
        EXPECT_TRUE(game.shows("Opens at level\u00A03.")) << "the function's warning";
        EXPECT_FALSE(globals().getRockMergeDlgOpended() || globals().getRockFillInDlgOpended());
        // Without this wait a warning still up from the first button could satisfy the check for
        // the second.
        game.wait(3);
    }
}

TEST_F(GemsTab, TheRockBagOutlivesARestart) {
    open(3);
    game.sandbox.restart();
    // Read after the restart, so the rocks come from what the sandbox kept and not from the
    // earlier session.
    const auto rocks = game.sandbox->hero(Game::kHeroName).workshop.rocks;
    ASSERT_EQ(rocks.size(), 3U);
    EXPECT_EQ(rocks[2], (sandbox::RockStack{3, 1, 3}));
}

}  // namespace
}  // namespace oblin::test
