// The cost of a frame while a one-key pick sends fourteen spirits flying across the hunting house.
#include "screens/common/CityHud.h"
#include "screens/spirits/CSpiritHouseUILayer.h"
#include "support/Figures.h"
#include "support/Game.h"
#include "support/game/TimedFrame.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

using House = bench::WithoutRasteriser<GameTest>;

constexpr int kFates = 14;
constexpr int kRounds = 8;
constexpr int kFlightFrames = 2 * 60 + 10;  // the longest flight, and a little more

TEST_F(House, OneKeyPickOfFourteen) {
    const auto fill = [](Sandbox::Hero& hero) {
        hero.functions.insert(20);
        hero.spirits.bag.assign(16, {.open = true});
        hero.spirits.house.clear();
        // Spirits for the bag, and coins and debris.
        for (int place = 0; place < kFates; ++place)
            hero.spirits.house.push_back({++hero.spirits.lastGid, 1300001 + place % 16});
    };
    game.startInCity(fill);
    bench::Samples frames;
    for (int round = 0; round < kRounds; ++round) {
        game.sandbox->alterHero(Game::kHeroName, fill);
        ASSERT_TRUE(cityHud()->openSpiritHouse());
        game.settle();
        auto* house = game.find<CSpiritHouseUILayer>();
        ASSERT_TRUE(house);
        auto* pick = dynamic_cast<Button*>(house->childByTag(static_cast<int>(CSpiritHouseUILayer::Tag::OneKeyPick)));
        ASSERT_TRUE(pick);
        game.tap(&pick->item());
        ASSERT_FALSE(house->childByTag(CSpiritHouseUILayer::kFirstSlot)) << "the house is empty";
        for (int frame = 0; frame < kFlightFrames; ++frame) {
            frames.add(bench::timedFrame(game));
        }
        house->removeFromParent();
        game.settle();
    }
    bench::report("spirit_house_p99_ms", frames.percentile(99), 2);
    bench::report("spirit_house_median_ms", frames.median());
}

}  // namespace
}  // namespace oblin::test
