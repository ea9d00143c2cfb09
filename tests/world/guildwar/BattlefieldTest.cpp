// The battlefield by touch: each side behind its fire walls until the collisions start, the others as the server
// tells of them, and walking into an enemy.
#include "core/GlobalManager.h"
#include "model/city/CPlayersInfo.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/GuildWarCommands.h"
#include "net/commands/MapCommands.h"
#include "sandbox/GuildWar.h"
#include "sandbox/Json.h"
#include "sandbox/features/GuildWar.h"
#include "support/Game.h"
#include "support/WarSteps.h"
#include "ui/layout/Buttons.h"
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
    /// Into the area on the server's word, as the contest screen leads there, a member of side 1's guild or side 2's
    /// while the area stands in that phase.
    void enter(int side, int phase) {
        watching_.observe(kPlayerMoved, [this] { ++moves_; });
        game.startInCity([](Sandbox::Hero& hero) { hero.level = 10; });
        const int me = game.sandbox->hero(Game::kHeroName).uid;
        game.sandbox->setWarPhase(kValley, phase);
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            // Each side has another who entered, so that the fight is not decided as it starts.
            faceInWar(book, kValley, "Dawnwatch", "Iron Vanguard", {{991, 1}, {992, 2}});
            book.named(side == 1 ? "Dawnwatch" : "Iron Vanguard")
                ->members.push_back({.uid = me, .name = Game::kHeroName, .level = 10});
        });
        ASSERT_TRUE(enterBattlefield(game, kValley, side));
        ASSERT_TRUE(game.find<FactionFightingPreparationFightLayer>());
    }
    /// Back from a duel, as the award panel brings him: no map switch, the field built anew.
    void comeBack(GuildWarFightResult result) {
        war().fightResult = result;
        scenes().showScene(SceneType::GuildWarPreparation);
        ASSERT_TRUE(game.awaitScene(SceneType::GuildWarPreparation));
    }
    FactionFightingPreparationFightLayer& field() { return *game.find<FactionFightingPreparationFightLayer>(); }
    static Player& hero() { return *entities().getMe(); }
    void walk(Vec2 place) {
        game.tap(field().toWorld(place));
        ASSERT_TRUE(game.waitUntil([] { return !hero().isDoing(EntityActionType::Walk); }, 15));
    }
    /// Another player comes onto the field where he stands, as the server announces him.
    void arrive(int uid, Vec2 at, int state = 0, std::string_view name = "Grim", int occupation = 2) {
        const sandbox::Json news{{"type", 0},
                                 {"userinfo",
                                  {{"id", uid},
                                   {"na", name},
                                   {"occu", occupation},
                                   {"lv", 9},
                                   {"vip", 0},
                                   {"t", 0},
                                   {"x", static_cast<int>(at.x)},
                                   {"y", static_cast<int>(at.y)},
                                   {"sta", state}}}};
        game.sandbox->push(8, news.dump());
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
    /// The enemy list that the field asks for, and his own lives when asked as the HUD asks.
    void tellEnemies(std::initializer_list<int> ids) {
        std::string list;
        for (const int id : ids) list += fmt::format("{}{{\"ID\":{}}}", list.empty() ? "" : ",", id);
        // Once as the field is built, and once more as the walls fall.
        for (int times = 0; times < 2; ++times) {
            game.sandbox->answerNext(3222, fmt::format(R"({{"RES":0,"EL":[{}],"LT":300}})", list));
        }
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
    enter(1, sandbox::kWarPreparation);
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
    enter(2, sandbox::kWarPreparation);
    EXPECT_EQ(hero().position(), Vec2(1100, 115));
    walk({100, 50});
    EXPECT_EQ(hero().position(), Vec2(1050, 50));
    walk({1790, 50});
    EXPECT_EQ(hero().position(), Vec2(1790, 50)) << "his half ends where the map does";
    EXPECT_EQ(field().band().right(), 1800);
}

// At 0 seconds to the fight the countdown is over: a 3210 has been sent already and will not come again.
TEST_F(Battlefield, AnEntryAtTheFightsStartFindsNoWalls) {
    enter(1, sandbox::kWarFight);
    EXPECT_EQ(field().wallSprites(), std::size_t{0});
    EXPECT_EQ(field().band().width, 1800);
    game.settle();
    EXPECT_EQ(game.sandbox->requests(3222).size(), 2u) << "once as the field is built, once as the walls are down";
}

TEST_F(Battlefield, ALoserWithLivesLeftIsAGhostForTwentySecondsAndThenWalksIntoAnEnemy) {
    enter(1, sandbox::kWarFight);
    tellEnemies({kEnemy});
    comeBack(GuildWarFightResult::Lost);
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
    enter(2, sandbox::kWarFight);
    tellEnemies({kEnemy});
    // The HUD of the field built anew asks for his lives.
    game.sandbox->answerNext(3224, R"({"RES":0,"LN":0})");
    comeBack(GuildWarFightResult::Lost);
    war().collisionsEnabled = true;
    arrive(kEnemy, {1100, 115});
    EXPECT_EQ(sentStates(3), (std::vector{5, 4, 5}));
    EXPECT_TRUE(game.findPicture(kKilledIcon));
    game.wait(30);
    EXPECT_TRUE(challenges().empty());
}

// The codes of another's move change his figure; only the free enemy can be walked into.
TEST_F(Battlefield, AnothersStateCodesShowOnHisFigure) {
    enter(1, sandbox::kWarPreparation);
    tellEnemies({kEnemy});
    comeBack(GuildWarFightResult::None);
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

// Six on the field with long and hostile names: behind the walls, then once they have fallen, with ghosts, a fighter
// and one out of the war.
TEST_F(Battlefield, SixPlayersInEachPhase) {
    enter(1, sandbox::kWarPreparation);
    tellEnemies({901, 902, 903});
    comeBack(GuildWarFightResult::None);
    struct Other {
        int uid;
        Vec2 at;
        int state;
        std::string_view name;
        int occupation;
    };
    const Other others[] = {
        {901, {1120, 150}, 0, "Bartholomew-Maximilian Stormcrow", 0},
        {902, {1230, 50}, 0, "%s%n{0}<b>[color=ff0000]", 1},
        {903, {1000, 30}, 0, "龍之怒火 ✨🔥", 2},
        {904, {560, 170}, 0, "\x1b[31mDee\n\tDrop", 1},
        {905, {640, 40}, 0, "Wynnifred of the Very Long Road Home", 2},
    };
    for (const Other& other : others) arrive(other.uid, other.at, other.state, other.name, other.occupation);
    EXPECT_EQ(describeFigure(901), "1120,150 red");
    EXPECT_EQ(describeFigure(904), "560,170");
    game.screenshot("guildwar-field-six-walls");

    game.sandbox->push(3210, R"({"RES":0})");
    ASSERT_TRUE(game.await([&] { return field().wallSprites() == 0; }));
    pushMove(901, {1000, 140}, 0);
    pushMove(904, {820, 90}, 0);
    game.wait(3);
    game.screenshot("guildwar-field-six-fight");

    pushMove(902, {1230, 50}, 1, 1);
    pushMove(903, {1000, 30}, 2, 1);
    pushMove(905, {640, 40}, 5, 1);
    walk({930, 110});
    game.screenshot("guildwar-field-six-ghosts-and-icons");
    EXPECT_EQ(describeFigure(902), "1230,50 red ghost busy");
    EXPECT_TRUE(game.findPicture(kFightingIcon));
    EXPECT_TRUE(game.findPicture(kKilledIcon));
}

TEST_F(Battlefield, LeavingLeadsToTheCityAndARefusalKeepsHimOnTheField) {
    enter(1, sandbox::kWarPreparation);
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

TEST_F(Battlefield, ALostLineOffersANewLoginThatLeadsOff) {
    enter(1, sandbox::kWarPreparation);
    game.sandbox->cutConnections();
    ASSERT_TRUE(game.awaitText(text("TIP_CONNECTION_LOST")));
    game.screenshot("guildwar-field-line-lost");
    walk({200, 100});
    EXPECT_EQ(hero().position(), Vec2(700, 115)) << "the question takes the touches";
    game.tapPicture(kOkCaption);
    ASSERT_TRUE(game.awaitScene(SceneType::Login));
}

}  // namespace
}  // namespace oblin::test
