// The battlefield by touch: each side behind its fire walls until the collisions start, the others as the server
// tells of them, and walking into an enemy.
#include "base/Clock.h"
#include "core/GlobalManager.h"
#include "model/city/CPlayersInfo.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/GuildWarCommands.h"
#include "net/commands/MapCommands.h"
#include "sandbox/Json.h"
#include "support/Game.h"
#include "support/WarSteps.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/entity/feedback/PlayerNameInfoWidget.h"
#include "world/guildwar/FactionFightingPreparationFightLayer.h"

namespace oblin::test {
namespace {

using sandbox::Json;

constexpr int kValley = 9101;
constexpr int kCity = 100;
constexpr int kWalls = 10;
constexpr int kEnemy = 777;
constexpr int kFriend = 778;
constexpr int kMove = 9;
constexpr int kChallenge = 3211;
constexpr std::string_view kKilledIcon = "12701015";
constexpr std::string_view kFightingIcon = "900161";

CurFacFightingInfo& war() {
    return *CurFacFightingInfo::getInstance();
}

class Battlefield : public GameTest {
protected:
    /// Into the area as the contest screen leads there, with so many seconds to the collisions' start.
    void enter(int side, int secondsToCollisions, GuildWarFightResult result = GuildWarFightResult::None) {
        watching_.observe(kPlayerMoved, [this] { ++moves_; });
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
    /// Another player comes onto the field where he stands, as the server announces him.
    void arrive(int uid, Vec2 at, int state = 0) {
        game.sandbox->push(8, fmt::format(R"({{"type":0,"userinfo":{{"id":{},"na":"Grim","occu":2,"lv":9,)"
                                          R"("x":{},"y":{},"sta":{}}}}})",
                                          uid, at.x, at.y, state));
        ASSERT_TRUE(game.await([&] { return describeFigure(uid) != "none"; }));
    }
    /// What the server told of his move: his state and placement codes.
    void pushMove(int uid, Vec2 to, int state, int placement = 0) {
        const auto before = moves_;
        game.sandbox->push(kMove, fmt::format(R"({{"userid":{},"tx":{},"ty":{},"sta":{},"ig":{}}})", uid, to.x, to.y,
                                              state, placement));
        game.await([&] { return moves_ > before; });
    }
    /// The state codes of the hero's position messages, once as many have reached the server; they await no reply.
    std::vector<int> sentStates(std::size_t count) {
        std::vector<int> states;
        game.await([&] {
            states.clear();
            for (const auto& request : game.sandbox->requests(kMove)) {
                if (const int state = Json::parse(request.body).at("sta"); state != 0) states.push_back(state);
            }
            return states.size() >= count;
        });
        return states;
    }
    std::vector<std::string> challenges() {
        game.settle();
        std::vector<std::string> bodies;
        for (const auto& request : game.sandbox->requests(kChallenge)) bodies.push_back(request.body);
        return bodies;
    }
    /// The enemy list that the field asks for first, and his own lives when asked as the HUD asks.
    void tellEnemies(std::initializer_list<int> ids) {
        std::string list;
        for (const int id : ids) list += fmt::format("{}{{\"ID\":{}}}", list.empty() ? "" : ",", id);
        game.sandbox->answerNext(3222, fmt::format(R"({{"RES":0,"EL":[{}],"LT":300}})", list));
    }
    void tellOwnLives(int lives) {
        game.sandbox->answerNext(3224, fmt::format(R"({{"RES":0,"LN":{}}})", lives));
        GuildWarCommands::postFacFtingMyLifes(kValley);
        game.settle();
    }

private:
    int moves_ = 0;
    Subscriptions watching_;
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

TEST_F(Battlefield, ALoserWithLivesLeftIsAGhostForTwentySecondsAndThenWalksIntoAnEnemy) {
    tellEnemies({kEnemy});
    enter(1, -200, GuildWarFightResult::Lost);
    war().collisionsEnabled = true;  // as the HUD does once the countdown is over
    arrive(kEnemy, {700, 115});
    EXPECT_EQ(describeFigure(kEnemy), "700,115 red");
    tellOwnLives(2);
    EXPECT_EQ(sentStates(3), (std::vector{1, 4, 1}));
    EXPECT_EQ(hero().getFightingTimeState(), 1);
    game.screenshot("guildwar-field-ghost");

    game.wait(19);
    EXPECT_TRUE(challenges().empty()) << "a ghost walks through his enemies";
    EXPECT_EQ(sentStates(3).size(), 3u);
    game.wait(1.5);
    EXPECT_EQ(sentStates(4), (std::vector{1, 4, 1, 3}));
    EXPECT_EQ(hero().getFightingTimeState(), 0);
    ASSERT_TRUE(game.await([&] { return !challenges().empty(); }));
    EXPECT_EQ(challenges(), (std::vector<std::string>{R"({"ID":777,"AID":9101})"}));
    game.wait(3);
    EXPECT_EQ(challenges().size(), 1u) << "one request until the server has had time to match them";
}

TEST_F(Battlefield, OneWithoutLivesIsOutOfTheWarForGood) {
    tellEnemies({kEnemy});
    enter(2, -200, GuildWarFightResult::Lost);
    war().collisionsEnabled = true;
    arrive(kEnemy, {1100, 115});
    tellOwnLives(0);
    EXPECT_EQ(sentStates(3), (std::vector{5, 4, 5}));
    EXPECT_TRUE(game.findPicture(kKilledIcon));
    game.wait(30);
    EXPECT_TRUE(challenges().empty());
}

// The codes of another's move change his figure; only the free enemy can be walked into.
TEST_F(Battlefield, AnothersStateCodesShowOnHisFigure) {
    tellEnemies({kEnemy});
    enter(1, 60);
    arrive(kEnemy, {600, 100});
    arrive(kFriend, {650, 100});
    EXPECT_EQ(describeFigure(kFriend), "650,100");

    struct Case {
        int state;
        std::string figure;
        bool fightingIcon;
    };
    for (const auto& [state, figure, fightingIcon] : std::initializer_list<Case>{
             {1, "600,100 red ghost busy", false},
             {3, "600,100 red", false},
             {2, "600,100 red busy", true},
             {4, "600,100 red", false},
             {5, "600,100 red ghost busy", false},
             {3, "600,100 red ghost busy", false},
         }) {
        pushMove(kEnemy, {600, 100}, state, 1);
        EXPECT_EQ(describeFigure(kEnemy), figure) << "state " << state;
        EXPECT_EQ(game.findPicture(kFightingIcon) != nullptr, fightingIcon) << "state " << state;
    }
    EXPECT_TRUE(game.findPicture(kKilledIcon)) << "out of the war for good";

    pushMove(kFriend, {650, 100}, 0, 11);
    EXPECT_EQ(describeFigure(kFriend), "650,100") << "his side is ours";
    pushMove(kFriend, {650, 100}, 0, 12);
    EXPECT_EQ(describeFigure(kFriend), "650,100 red");
    pushMove(kFriend, {500, 60}, 0);
    ASSERT_TRUE(game.await([&] { return describeFigure(kFriend) == "500,60 red"; }));
}

TEST_F(Battlefield, LeavingLeadsToTheCityAndARefusalKeepsHimOnTheField) {
    enter(1, 60);
    game.sandbox->answerNext(6, R"({"res":1})");
    player().currentMapId = kCity;
    MapCommands::postSwitchCJProtocol();
    game.settle();
    EXPECT_TRUE(game.isIn(SceneType::GuildWarPreparation));
    EXPECT_EQ(player().currentMapId, kValley) << "the map he stands on";

    player().currentMapId = kCity;
    MapCommands::postSwitchCJProtocol();
    ASSERT_TRUE(game.awaitScene(SceneType::MainCity));
    EXPECT_FALSE(war().inWar);
}

}  // namespace
}  // namespace oblin::test
