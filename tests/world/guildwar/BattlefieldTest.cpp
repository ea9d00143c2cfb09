// The battlefield by touch: each side behind its fire walls until the collisions start, the others as the server
// tells of them, and walking into an enemy.
#include "base/Clock.h"
#include "core/GlobalManager.h"
#include "model/city/CPlayersInfo.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "support/Game.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/entity/feedback/PlayerNameInfoWidget.h"
#include "world/guildwar/FactionFightingPreparationFightLayer.h"

namespace oblin::test {
namespace {

constexpr int kValley = 9101;
constexpr int kCity = 100;
constexpr int kWalls = 10;

CurFacFightingInfo& war() {
    return *CurFacFightingInfo::getInstance();
}

class Battlefield : public GameTest {
protected:
    /// Into the area as the contest screen leads there, with so many seconds to the collisions' start.
    void enter(int side, int secondsToCollisions, GuildWarFightResult result = GuildWarFightResult::None) {
        game.startInCity();
        war().clear();
        war().inWar = true;
        war().areaId = kValley;
        war().returnSceneId = kCity;
        war().side = side;
        war().secondsToCollisions = secondsToCollisions;
        war().entryTime = Clock::seconds();
        war().fightResult = result;
        player().previousMapId = kCity;
        player().currentMapId = kValley;
        scenes().showScene(SceneType::GuildWarPreparation);
        ASSERT_TRUE(game.awaitScene(SceneType::GuildWarPreparation));
        ASSERT_TRUE(game.find<FactionFightingPreparationFightLayer>());
    }
    FactionFightingPreparationFightLayer& field() { return *game.find<FactionFightingPreparationFightLayer>(); }
    static Player& hero() { return *entities().getMe(); }
    void walk(Vec2 place) {
        game.tap(field().toWorld(place));
        ASSERT_TRUE(game.waitUntil([] { return !hero().isDoing(EntityActionType::Walk); }, 15));
    }
    void push(int command, const std::string& json) {
        game.sandbox->push(command, json);
        game.settle();
    }
};

TEST_F(Battlefield, EachSideWalksItsOwnHalfUntilTheWallsFall) {
    enter(1, 60);
    EXPECT_EQ(hero().position(), Vec2(700, 115));
    EXPECT_EQ(field().wallSprites(), std::size_t{kWalls});
    EXPECT_EQ(field().band().right(), 750);
    game.screenshot("guildwar-field-walls");

    walk({1500, 100});
    EXPECT_EQ(hero().position(), Vec2(750, 100)) << "the wall stops him";
    EXPECT_EQ(player().moveTarget, Vec2(750, 100));

    game.sandbox->push(3210, R"({"RES":0})");
    EXPECT_TRUE(game.await([&] { return field().wallSprites() == 0; }));
    EXPECT_EQ(field().band().width, 1800);
    walk({1500, 100});
    EXPECT_EQ(hero().position(), Vec2(1500, 100));
}

TEST_F(Battlefield, TheSecondSideStartsRightOfTheWallsAndReachesTheMapsEnd) {
    enter(2, 60);
    EXPECT_EQ(hero().position(), Vec2(1100, 115));
    walk({100, 50});
    EXPECT_EQ(hero().position(), Vec2(1050, 50));
    walk({1790, 50});
    EXPECT_EQ(hero().position(), Vec2(1790, 50)) << "his half ends where the map does";
    EXPECT_EQ(field().band().right(), 1800);
}

// At 0 seconds to the fight the countdown is over: a 3210 has been sent already and will not come again.
TEST_F(Battlefield, AnEntryAtTheFightsStartFindsNoWalls) {
    enter(1, -120);
    EXPECT_EQ(field().wallSprites(), std::size_t{0});
    EXPECT_EQ(field().band().width, 1800);
}

}  // namespace
}  // namespace oblin::test
