// The whole road of a newcomer, by touch alone: from empty storage through the update, the login, a new hero and his
// prologue, to his first task, won in its instance, and home again. Each screen leaves its pictures in the gallery,
// at both sizes; tests/gallery goes on from there through every other screen.
#include "model/player/CPersonalInfo.h"
#include "screens/startup/AskIfUpdate.h"
#include "support/CitySteps.h"
#include "support/FightBot.h"
#include "support/Gallery.h"
#include "support/LoginSteps.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {
namespace {

constexpr Vec2 kUpdateOk{332, 188};
constexpr Vec2 kTaskShortcut{756, 440};
constexpr Vec2 kEnterInstance{624, 52};
constexpr Vec2 kCloseList{702, 458};
constexpr Vec2 kUpTheStreet{700, 100};
constexpr double kTally = 8;  // seconds, until the result screen has counted everything up
constexpr int kStickyStart = 10001;
constexpr int kMossyTrail = 101;

class Journey : public GameTest {
protected:
    void shoot(std::string_view screen) { shootBothSizes(game, fmt::format("journey-{:02}-{}", ++shots_, screen)); }
    static Player& hero() { return *entities().getMe(); }
    sandbox::Task task() { return game.sandbox->hero(Game::kHeroName).tasks[kStickyStart]; }

private:
    int shots_ = 0;
};

TEST_F(Journey, ANewcomerUpdatesCreatesAHeroAndWinsHisFirstTask) {
    game.host.copiesFiles = true;
    game.sandbox.publishPatch({{"news/", ""}, {"news/welcome.txt", "Welcome"}});
    game.start();
    shoot("splash");
    ASSERT_TRUE(game.awaitNode<AskIfUpdate>());
    shoot("update-offer");
    game.tap(kUpdateOk);
    game.awaitScene(SceneType::Login);
    EXPECT_TRUE(game.storageHas("client.db"));
    EXPECT_EQ(game.readStorage("news/welcome.txt"), "Welcome");

    game.awaitServerList();
    shoot("server-list");
    logInTo(game);
    shoot("role-creation");
    createHero(game, Game::kHeroName, 0);
    game.wait(1);
    shoot("prologue-story");
    skipPrologue(game);
    ASSERT_TRUE(game.awaitScene(SceneType::Prologue));
    game.wait(1);
    shoot("prologue-title");
    FightBot bot{game};
    ASSERT_FALSE(bot.playUntil([] { return false; }, 20));
    shoot("prologue-fight");
    ASSERT_TRUE(bot.winPrologue());
    ASSERT_TRUE(game.awaitScene(SceneType::MainCity));
    shoot("city-arrival");

    // The opening story's pages turn at a tap, and then it leads him up the street.
    for (int taps = 0; taps < 40 && !hero().isDoing(EntityActionType::Walk); ++taps) {
        game.wait(1.5);
        game.tap(kUpTheStreet);
    }
    game.wait(3);
    shoot("city-street");
    EXPECT_EQ(hero().x(), kUpTheStreet.x);

    // The shortcut leads him to the elder, who offers the first task.
    game.tap(kTaskShortcut);
    awaitArrival(game);
    game.wait(1);
    shoot("npc-talk");
    game.tapText("A Sticky Start");
    game.tapText("What did he take?");
    shoot("task-offer");
    game.tapText("I'll start with the slimes.");
    EXPECT_EQ(task().status, sandbox::TaskStatus::Accepted);

    // Now it leads him to the gate, whose list has the task's instance chosen.
    game.wait(1);
    game.tap(kTaskShortcut);
    awaitArrival(game);
    game.wait(1);
    shoot("instances");
    EXPECT_EQ(player().currentInstanceId, kMossyTrail);
    game.tap(kEnterInstance);
    ASSERT_TRUE(game.awaitScene(SceneType::InstanceFight));
    shoot("instance-title");
    ASSERT_FALSE(bot.playUntil([] { return false; }, 5));
    shoot("instance-fight");
    const int coin = player().coin;
    ASSERT_TRUE(bot.winInstance());
    game.wait(kTally);
    shoot("result");
    EXPECT_GT(player().coin, coin);
    EXPECT_EQ(task().status, sandbox::TaskStatus::Done);

    leaveResultScreen(game);
    readStory(game);
    game.wait(1);
    shoot("instances-again");
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).stars.count(kMossyTrail), 1u);
    game.tap(kCloseList);
    shoot("city-return");
    EXPECT_TRUE(game.isIn(SceneType::MainCity));
    EXPECT_TRUE(game.shows("Elder Rowan")) << "the shortcut leads back to him with the task done";
}

}  // namespace
}  // namespace oblin::test
