// The hunting house and its shop, by touch against the sandbox, whose stopped clock fixes every roll.
#include "model/fate/CFateInfos.h"
#include "model/player/CPersonalInfo.h"
#include "screens/common/CityHud.h"
#include "screens/spirits/CSpiritHouseUILayer.h"
#include "screens/spirits/CSpiritShopUILayer.h"
#include "support/Game.h"
#include "ui/CWarningBoxUILayer.h"
#include "ui/kit/UiSlidePage.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/PackWidget.h"

namespace oblin::test {
namespace {

constexpr int kBear = 1300001;
constexpr int kGold = 1300015;   // paid out in coins
constexpr int kShard = 1300016;  // paid out in debris
using House = CSpiritHouseUILayer;
using Shop = CSpiritShopUILayer;

// Opens the house in the city and gives the tests access to its buttons, its shown fates and the
// sandbox's hero.
class SpiritHouse : public GameTest {
protected:
    void open(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.functions.insert(20);
            hero.coin = 5000;
            // Runs after the defaults, so a test can replace the 5000 coins, as the one with 250
            // does.
            if (prepare) prepare(hero);
        });
        ASSERT_TRUE(cityHud()->openSpiritHouse());
        game.settle();
    }
    House* house() { return game.find<House>(); }
    Sandbox::Hero hero() { return game.sandbox->hero(Game::kHeroName); }
    void press(engine::Node* owner, int tag) {
        // A missing owner, a missing child and a child that is no button all end as null, so the
        // assertion reports the tag in each case.
        auto* pressed = dynamic_cast<Button*>(owner ? owner->childByTag(tag) : nullptr);
        ASSERT_TRUE(pressed) << tag;
        game.tap(&pressed->item());
        game.settle();
    }
    void press(House::Tag tag) { press(house(), static_cast<int>(tag)); }
    // Counts the slots that have a node on the screen. This is the view's own number, to be held
    // against the sandbox's list.
    int shownFates() {
        int shown = 0;
        for (int slot = 0; slot < 14; ++slot) shown += house()->childByTag(House::kFirstSlot + slot) ? 1 : 0;
        return shown;
    }
    static void fillHouse(Sandbox::Hero& hero, const std::vector<int>& fates) {
        hero.spirits.house.clear();
        // The running number is raised before it is used, so the fates get different numbers even
        // when their kind is the same, and later additions go on from there.
        for (int fate : fates) hero.spirits.house.push_back({++hero.spirits.lastGid, fate});
    }
};

TEST_F(SpiritHouse, TheLongestNamesOfAFullHouseStayApart) {
    static constexpr int kSerpent = 1300008;
    static constexpr int kPhoenix = 1300010;
    open([](Sandbox::Hero& hero) {
        std::vector<int> fates;
        // Two kinds in turn, so that the neighbours in a row always differ and both names meet on
        // either side.
        for (int each = 0; each < 14; ++each) fates.push_back(each % 2 ? kSerpent : kPhoenix);
        fillHouse(hero, fates);
    });
    ASSERT_TRUE(house());
    // Fourteen slots lie in two rows of seven. Slot 6 ends the upper row and has no neighbour on
    // its right, which leaves 12 pairs to compare.
    for (int slot = 0; slot + 1 < 14; ++slot) {
        if (slot % 7 == 6) continue;  // the last of the upper row
        const engine::Node* name = house()->childByTag(House::kFirstName + slot);
        const engine::Node* next = house()->childByTag(House::kFirstName + slot + 1);
        ASSERT_TRUE(name && next) << slot;
        EXPECT_LT(name->worldBox().right(), next->worldBox().x) << slot;
    }
}

TEST_F(SpiritHouse, HuntingPaysAndBringsFatesAndOneKeyHuntingStopsAtAFullHouse) {
    open();
    ASSERT_TRUE(house());
    EXPECT_EQ(house()->highlightPosition(), (Vec2{124, 207})) << "only the first hunter stands ready";
    press(house(), House::kFirstHunter);
    EXPECT_EQ(hero().coin, 5000 - 100);
    // One hunt may bring more than one fate, so the screen is held against the sandbox and not
    // against a fixed number.
    EXPECT_EQ(shownFates(), static_cast<int>(hero().spirits.house.size()));
    EXPECT_GE(shownFates(), 1);
    EXPECT_TRUE(house()->isHuntAllowed());

    // Taken after the single hunt, so that only the requests of the one-key run are counted. More
    // than one further request shows that a single press keeps hunting by itself.
    const auto hunts = game.sandbox->requests(184).size();
    press(House::Tag::OneKeyHunt);
    EXPECT_FALSE(house()->isOneKeyHunting());
    EXPECT_EQ(hero().spirits.house.size(), 14u) << "until the house was full";
    EXPECT_EQ(shownFates(), 14);
    EXPECT_GT(game.sandbox->requests(184).size(), hunts + 1);
    EXPECT_TRUE(game.shows(text("SPIRIT_HOUSE_IS_FULL")));
    game.screenshot("spirit-house");
    const int coins = hero().coin;
    press(house(), House::kFirstHunter);
    EXPECT_EQ(hero().coin, coins) << "a full house asks nothing";
}

TEST_F(SpiritHouse, OneKeyHuntingEndsWhenTheServerRefuses) {
    // Enough for at least one hunt at 100 coins, but not for filling the house.
    open([](auto& hero) { hero.coin = 250; });
    press(House::Tag::OneKeyHunt);
    EXPECT_FALSE(house()->isOneKeyHunting());
    EXPECT_TRUE(game.shows(text("SPIRIT_COIN_NOT_ENOUGH")));
    EXPECT_LT(hero().coin, 250) << "the hunts before the refusal were paid";
    // The refusal has to end the run and also free the hunter buttons, or no further hunt could be
    // started.
    EXPECT_TRUE(house()->isHuntAllowed());
}

TEST_F(SpiritHouse, TheFourthHunterComesForYuanbaoAfterTheConfirmation) {
    open([](auto& hero) { hero.yuanbao = 30; });
    press(House::Tag::LightUp);
    auto* box = game.find<CWarningBoxUILayer>();
    ASSERT_TRUE(box);
    EXPECT_TRUE(game.sandbox->requests(184).empty()) << "it waits for the player's word";
    // The box must be ticked before it is confirmed, because the confirmation closes it; the tick
    // is what spares the player the question the second time.
    press(box, static_cast<int>(CWarningBoxUILayer::Tag::TickBox));
    press(box, static_cast<int>(CWarningBoxUILayer::Tag::Ok));
    EXPECT_TRUE(game.shows(text("SPIRIT_SUMMON_SUCCESS")));
    // The summons costs 20 of the 30 yuanbao. The second attempt is refused because the hunter is
    // already there, and it takes nothing.
    EXPECT_EQ(hero().yuanbao, 10);
    // The hunters' tags follow one another, so the fourth is the first plus 3.
    EXPECT_TRUE(house()->childByTag(House::kFirstHunter + 3));
    EXPECT_EQ(house()->highlightPosition(), (Vec2{480, 184}));
    press(House::Tag::LightUp);
    EXPECT_FALSE(game.find<CWarningBoxUILayer>()) << "not asked again";
    EXPECT_TRUE(game.shows(text("SPIRIT_SUMMON_TWIC")));
    EXPECT_EQ(hero().yuanbao, 10);
}

TEST_F(SpiritHouse, PickingTakesFatesIntoTheBagOrAsCoinsAndDebrisAndAFullBagStopsHalfWay) {
    open([](auto& hero) { fillHouse(hero, {kBear, kGold, kShard, kBear}); });
    ASSERT_EQ(shownFates(), 4);
    const int coins = hero().coin;
    // Slot 1 holds the gold. It turns into 150 coins, and the list closes up from bear, gold,
    // shard, bear to bear, shard, bear.
    press(house(), House::kFirstSlot + 1);
    EXPECT_EQ(hero().coin, coins + 150);
    EXPECT_EQ(CFateInfos::getInstance()->house.fates.size(), 3u);
    EXPECT_EQ(shownFates(), 3) << "the later ones moved up";
    EXPECT_EQ(CFateInfos::getInstance()->house.fates.at(1).goodsId, kShard);

    // Six of the eight open grids taken: two more fit.
    game.sandbox->alterHero(Game::kHeroName, [](auto& hero) {
        for (int grid = 0; grid < 6; ++grid) hero.spirits.bag[grid].fate = kBear;
        hero.spirits.house.push_back({++hero.spirits.lastGid, kBear});
        hero.spirits.house.push_back({++hero.spirits.lastGid, kBear});
    });
    // The additions were made in the sandbox only, so the house is closed and opened again to
    // fetch them: 3 left and 2 new make 5.
    press(House::Tag::Close);
    ASSERT_TRUE(cityHud()->openSpiritHouse());
    game.settle();
    ASSERT_EQ(shownFates(), 5);
    press(House::Tag::OneKeyPick);
    EXPECT_TRUE(game.shows(text("SPIRIT_BAG_IS_FULL")));
    // Picked in order: a bear fills the seventh grid, the shard becomes debris and needs no grid,
    // the next bear fills the eighth. The two bears behind them stay in the house.
    EXPECT_EQ(hero().spirits.house.size(), 2u) << "the debris and two fates went";
    EXPECT_EQ(CFateInfos::getInstance()->house.fates.size(), 2u);
    EXPECT_EQ(shownFates(), 2);
    // Stopping half way must still leave picking allowed for the next attempt.
    EXPECT_TRUE(house()->isPickAllowed());
}

TEST_F(SpiritHouse, TheShopPagesAndSellsForDebris) {
    open([](auto& hero) { hero.spirits.debris = 25; });
    press(House::Tag::Shop);
    auto* shop = game.find<Shop>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->selectedFate(), 1300001) << "the first is chosen";
    game.screenshot("spirit-shop-page-1");
    auto* pages = dynamic_cast<com::tavelin::UiSlidePage*>(shop->childByTag(static_cast<int>(Shop::Tag::Pages)));
    ASSERT_TRUE(pages);
    EXPECT_EQ(pages->getPageCount(), 2);
    // The position is given in the parent's space, so the parent has to convert it.
    const Vec2 middle = pages->parent()->toWorld(pages->position());
    // A drag to the left turns to the next page; the one further down goes the other way.
    game.drag(middle + Vec2{150, 0}, middle - Vec2{150, 0});
    game.wait(1);
    game.settle();
    EXPECT_EQ(shop->currentPage(), 1);
    // The choice follows the page: the first page ends at the twelfth fate, so the second begins
    // with 1300001 + 12.
    EXPECT_EQ(shop->selectedFate(), 1300013) << "the thirteenth";
    game.screenshot("spirit-shop-page-2");

    game.tap(dynamic_cast<PackWidget*>(pages->getItemAtPageIndex(1))->getItem(1));
    EXPECT_EQ(shop->selectedFate(), 1300014);
    press(shop, static_cast<int>(Shop::Tag::Buy));
    EXPECT_TRUE(game.shows(text("SPIRIT_BUY_SUCCESS")));
    // The fate costs 5 of the 25 debris.
    EXPECT_EQ(hero().spirits.debris, 20);
    EXPECT_EQ(hero().spirits.bag[0].fate, 1300014);
    EXPECT_TRUE(game.shows("20")) << "the debris counters";

    game.drag(middle - Vec2{150, 0}, middle + Vec2{150, 0});
    game.wait(1);
    game.settle();
    EXPECT_EQ(shop->currentPage(), 0);
    // This one costs more than the 20 debris left, so the purchase is refused and the debris stays
    // as it was.
    game.tap(dynamic_cast<PackWidget*>(pages->getItemAtPageIndex(0))->getItem(8));
    press(shop, static_cast<int>(Shop::Tag::Buy));
    EXPECT_TRUE(game.shows(text("SPIRIT_DEBRIS_NOT_ENOUGH")));
    EXPECT_EQ(hero().spirits.debris, 20);
}

}  // namespace
}  // namespace oblin::test
