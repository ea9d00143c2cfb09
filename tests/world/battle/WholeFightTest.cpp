// Whole fights against the sandbox, played by touch alone.
#include <set>

#include "FightTest.h"
#include "base/Chance.h"
#include "base/Clock.h"
#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "support/LoginSteps.h"
#include "ui/layout/Buttons.h"
#include "world/battle/InstDeliverEntity.h"

namespace oblin::test {
namespace {

constexpr int kClaimAward = 113;
constexpr int kLeaveInstance = 114;
constexpr Vec2 kExitButton{56, 370};

class WholeFight : public FightTest {
protected:
    // The hero stands by while the monsters do their work.
    void awaitLoss() {
        // The ASSERT leaves only this helper, so a caller goes on to its next line even when no
        // loss came.
        ASSERT_TRUE(game.waitUntil([this] { return loss.has_value(); }, 170));
    }

    // Six or more attacks in the row and a cast under way at this very frame, which makes a lively
    // moment for a screenshot.
    static bool isCastingInACombo() { return hero().getAttackCount() > 5 && hero().isDoing(EntityActionType::Cast); }

    void returnToCity() {
        postSwitchBackToCity();
        game.awaitScene(SceneType::MainCity);
    }

    void tapPicture(std::string_view name) { game.tap(game.findPicture(name)); }
    // Returns a copy of the server's record as it is now. A caller that wants a before and after
    // must keep the first value and ask again, because a kept copy does not follow later changes.
    Sandbox::Hero onServer() { return game.sandbox->hero(Game::kHeroName); }
};

// The parameter is handed on when the hero is created or logged in, so each test of this suite
// runs once for 0, 1 and 2.
class EachClass : public WholeFight, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(, EachClass, testing::Values(0, 1, 2));

TEST_P(EachClass, ANewHeroPlaysThePrologueAndArrivesInTheCity) {
    game.startAtServerList();
    logInTo(game);
    createHero(game, Game::kHeroName, GetParam());
    skipPrologue(game);
    game.awaitScene(SceneType::Prologue);
    EXPECT_GT(hero().getSkillIDByPos(3), 0) << "he is lent all four skills";

    game.wait(10);
    EXPECT_EQ(hero().getEntityInfo().life, hero().getEntityInfo().maxLife) << "nothing stirs under the title card";

    // Waves count from 0, so this is the second wave, caught in the middle of a combo.
    ASSERT_TRUE(bot.playUntil([] { return battle().waves().currentWave() == 1 && isCastingInACombo(); }));
    game.wait(0.45);
    game.screenshot(fmt::format("fight-prologue-{}", GetParam()));
    ASSERT_TRUE(bot.winPrologue());
    game.awaitScene(SceneType::MainCity);

    EXPECT_EQ(dramas, (std::vector{10101, 10102}));
    EXPECT_EQ(player().currentMapId, 100);
    // The lent skills are gone again: the first slot keeps a skill, and -1 marks the second as
    // empty.
    EXPECT_GT(hero().getSkillIDByPos(0), 0);
    EXPECT_EQ(hero().getSkillIDByPos(1), -1);
    EXPECT_EQ(engine::Stage::instance().timeScale(), 1);

    // Taps turn the pages of the opening story, and then lead him down the street.
    for (int taps = 0; taps < 40 && !hero().isDoing(EntityActionType::Walk); ++taps) {
        // At most 40 taps with 1.5 seconds before each, so a story that never ends costs a minute
        // of game time and then fails on the position below instead of hanging.
        game.wait(1.5);
        game.tap({700, 100});
    }
    game.wait(2);
    EXPECT_EQ(hero().x(), 700);
    EXPECT_EQ(hero().toWorld({}).x, 400) << "the camera follows";
    EXPECT_GT(entities().count(EntityType::OtherPlayer), 0u);
}

TEST_P(EachClass, AHeroWithoutEquipmentWinsEveryInstanceAtItsLevel) {
    logInFor(kMossyTrail, GetParam());
    // The rows come from the game's own table, so a level added there is played here without a
    // change to the test.
    for (const sql::Row& row : db().query("SELECT * FROM tbl_level WHERE CITY_ID > 0 ORDER BY ID")) {
        const int instance = row.getInt("ID");
        // Each instance gets its own conditions: the level it asks for, fresh stamina, and one
        // star in the instance that PRE_ID names as coming before it. Without these the hero would
        // depend on what the earlier rounds left him.
        game.sandbox->alterHero(Game::kHeroName, [&](Sandbox::Hero& hero) {
            hero.level = row.getInt("LEVEL_NUM");
            hero.stamina = 100;
            hero.stars[row.getInt("PRE_ID")] = 1;
        });
        network().postGetUInfoProtocol();  // for the skills that came with the level
        game.settle();
        enterInstance(game, instance, false);
        // An EXPECT with the instance number, so one lost fight is named and the loop still tries
        // the others.
        EXPECT_TRUE(bot.winInstance()) << instance;
        returnToCity();
    }
}

TEST_F(WholeFight, TwoStagesWithAMachineSuppliesDramasAndABossAreWonAndRewarded) {
    logInFor(kOgreDen);
    const int coinBefore = onServer().coin;
    enterInstance(game, kOgreDen);
    EXPECT_EQ(entities().count(EntityType::Machine), 1u);
    EXPECT_EQ(entities().count(EntityType::Supply), 2u);

    std::set<EntityActionType> seen;
    float slowest = 1;
    // The bot calls this for its frames in place of its own step, so it must step the game itself.
    // Sampling frame by frame is needed because a monster's hit reaction or a spell of slow motion
    // may be over long before the fight is.
    bot.stepFrame = [&] {
        game.step();
        for (const auto& monster : monsters()) seen.insert(monster->getEntityActionType());
        slowest = std::min(slowest, engine::Stage::instance().timeScale());
    };
    // Plays up to a moment, lets it develop for some seconds and takes a picture. The ASSERT
    // returns from this lambda alone: a moment that never comes skips its picture, and the test
    // goes on to the next one.
    const auto playTo = [this](std::string_view picture, const std::function<bool()>& moment, double seconds = 0) {
        ASSERT_TRUE(bot.playUntil(moment)) << picture;
        game.wait(seconds);
        game.screenshot(fmt::format("fight-{}", picture));
    };
    playTo(
        "combo", [] { return hero().getAttackCount() >= 6; }, 0.1);
    playTo(
        "go-ahead", [] { return battle().band().width > 1000; }, 0.7);
    playTo(
        "portal", [] { return battle().portal() != nullptr; }, 2.6);
    // Stages count from 0, so 1 is the second and last of the two.
    playTo(
        "curtain", [] { return battle().currentStage() == 1; }, 1);
    playTo(
        "drama", [this] { return dramas.size() == 2; }, 2);
    playTo("boss", isCastingInACombo, 0.35);
    playTo(
        "boss-falls", [] { return battle().outcome() == FightOutcome::Won; }, 2);
    // The outcome is already Won here; the bot is left to carry the instance through to its end.
    ASSERT_TRUE(bot.winInstance());

    EXPECT_EQ(dramas, (std::vector{10301, 10302, 10303}));
    for (const auto action : {EntityActionType::HitBack, EntityActionType::HitFloat, EntityActionType::HitFly})
        EXPECT_TRUE(seen.contains(action)) << static_cast<int>(action);
    // The lowest time scale seen in any sampled frame. The next check makes sure that the slow
    // motion was also taken back.
    EXPECT_FLOAT_EQ(slowest, 0.3f);
    EXPECT_EQ(engine::Stage::instance().timeScale(), 1);

    game.wait(9);
    game.screenshot("fight-won");
    const InstSucceedMsg result = battle().result();
    EXPECT_EQ(result.monsterCount, 15);
    EXPECT_GE(result.highestCombo, 10);
    EXPECT_EQ(result.evaluation, Judge::stars(result.elapsed));
    leaveResultScreen(game);

    // Exactly one claim, since a second would ask for the reward twice.
    EXPECT_EQ(game.sandbox->requests(kClaimAward).size(), 1u);
    EXPECT_EQ(onServer().stars[kOgreDen], result.evaluation);
    EXPECT_GT(onServer().coin, coinBefore);
    // The client's purse must agree with the server's after the reward, not merely have grown.
    EXPECT_EQ(player().coin, onServer().coin);
}

TEST_F(WholeFight, AHeroWhoDiesIsRevivedAndWins) {
    logInFor(kMossyTrail);
    const int freeRevives = onServer().freeRevives;
    enterAndStart(kMossyTrail);
    // The argument is a change, not a new value: with 500 life it is -400, which leaves 100. The
    // monsters then need only a few blows, and the death is still their work.
    hero().updateHSP(100 - hero().getEntityInfo().life, 0);
    awaitLoss();
    EXPECT_FALSE(loss->noRevive);

    // Taken after the death and compared after three seconds of waiting, to show that the clock
    // stands still while the choice to revive is open. Once he is revived it must run again.
    const int timeLeft = battle().timeLeft();
    game.wait(3);
    game.screenshot("fight-died");
    EXPECT_EQ(battle().timeLeft(), timeLeft);

    tapPicture("9805052");
    game.wait(2.5);
    EXPECT_EQ(hero().getEntityInfo().life, hero().getEntityInfo().maxLife) << "and for a while nothing can hurt him";
    EXPECT_LT(battle().timeLeft(), timeLeft);
    EXPECT_EQ(onServer().freeRevives, freeRevives - 1);
    EXPECT_TRUE(bot.winInstance());
}

TEST_F(WholeFight, TimeRunsOutAfterTheLimitAndNoReviveIsOffered) {
    logInFor(kMossyTrail);
    // The limit has to be in the table before the fight is entered. With 10 seconds, the waits of
    // 9.9 and then 0.2 put the checks just before and just after it.
    db().execute("UPDATE tbl_pass_config SET PASS_TIME=10");
    enterAndStart(kMossyTrail);
    game.wait(9.9);
    EXPECT_FALSE(loss);
    game.wait(0.2);
    ASSERT_TRUE(loss);
    EXPECT_TRUE(loss->noRevive);
    game.screenshot("fight-timed-out");

    tapPicture("9805054");
    game.awaitScene(SceneType::MainCity);
    EXPECT_EQ(onServer().run, 0);
    EXPECT_TRUE(game.sandbox->requests(kClaimAward).empty());
}

TEST_F(WholeFight, TheExitButtonLeavesInMidFightUnlessTheServerRefuses) {
    logInFor(kMossyTrail);
    enterAndStart(kMossyTrail);
    ASSERT_TRUE(bot.playUntil([] { return hero().getAttackCount() > 2; }));
    const auto exit = [this] {
        game.tap(kExitButton);
        tapPicture(kOkCaption);
    };

    // This answer serves one request only. The first attempt to leave is therefore refused and the
    // fight goes on, while the second gets the sandbox's ordinary answer; both are counted as
    // requests below.
    game.sandbox->answerNext(6, R"({"res":1})");
    exit();
    EXPECT_TRUE(game.shows(text("BACK_CITY_SWITCH_CJ_FAIL")));
    EXPECT_TRUE(runningBattle());

    exit();
    game.awaitScene(SceneType::MainCity);
    EXPECT_EQ(game.sandbox->requests(kLeaveInstance).size(), 2u);
    EXPECT_EQ(globals().fightMode, FightMode::None);
    EXPECT_TRUE(monsters().empty());
}

TEST_F(WholeFight, ALostConnectionLeadsBackToTheServerListEvenFromSlowMotion) {
    logInFor(106);
    enterAndStart(106);
    // The connection is cut while time runs slowly, because the time scale belongs to the stage
    // and would outlast the fight if leaving did not restore it.
    ASSERT_TRUE(bot.playUntil([] { return engine::Stage::instance().timeScale() < 1; }));
    game.sandbox->cutConnections();
    game.awaitText(text("TIP_CONNECTION_LOST"));
    tapPicture(kOkCaption);
    game.awaitScene(SceneType::Login);
    EXPECT_EQ(engine::Stage::instance().timeScale(), 1);
}

TEST_F(WholeFight, WithClockAndChanceFixedAFightReplaysExactly) {
    logInFor(kOgreDen, 2);
    SceneTable::Builder& builder = scenes().table.game.at(SceneType::InstanceFight);
    // The capture copies the original builder before it is replaced. Calling builder from within
    // the replacement would call the replacement itself without end, and wrapping it anew in each
    // round would pile the wrappers up.
    const auto play = [&, build = builder](int seed) {
        builder = [&] {
            // Clock and seed are set at the moment the scene is built, so the time and chance used
            // up on the way into the instance cannot shift the fight.
            Clock::set(Game::kStartMilliseconds);
            Chance::seed(seed);
            return build();
        };
        enterInstance(game, kOgreDen);
        std::vector<std::string> frames;
        // A bot of its own for each round, so that nothing the last round's bot remembered can
        // change the play.
        FightBot freshBot{game};
        freshBot.stepFrame = [&] {
            game.step();
            // One line of text per frame: time left and the battle's x, then place and life of
            // every entity in the order the manager holds them. A change in that order counts as a
            // difference too.
            std::string& frame = frames.emplace_back(fmt::format("{} {}", battle().timeLeft(), battle().x()));
            for (const auto& entity : entities().getAllEntitys()) {
                // Entities that do not fight have no life to record and are written with 0.
                const auto* fighter = dynamic_cast<const DynamicEntity*>(entity.get());
                frame +=
                    fmt::format(" {},{}:{}", entity->x(), entity->y(), fighter ? fighter->getEntityInfo().life : 0);
            }
        };
        EXPECT_TRUE(
            freshBot.playUntil([] { return battle().currentStage() == 1 && battle().outcome() == FightOutcome::Won; }));
        returnToCity();
        return frames;
    };

    const auto first = play(7);
    const auto again = play(7);
    // On failure the message names the first frame that differs, which is where to start looking.
    EXPECT_TRUE(first == again) << "from frame " << std::ranges::mismatch(first, again).in1 - first.begin();
    // Another seed must give another fight; otherwise equal recordings would prove only that the
    // recording misses what chance decides.
    EXPECT_TRUE(first != play(8));
}

TEST_F(WholeFight, AFightUnderWayOpensNoFileAndCompilesNoSql) {
    logInFor(106);
    enterAndStart(106);
    // Counted after the fight has started, so whatever is loaded on entering is allowed. From here
    // on both counts must stand still until at most one monster is left.
    const std::size_t opened = engine::files().openedCount();
    const std::size_t compiled = db().compiledCount();
    ASSERT_TRUE(bot.playUntil([] { return battle().waves().monstersLeft() <= 1; }));
    EXPECT_EQ(engine::files().openedCount(), opened);
    EXPECT_EQ(db().compiledCount(), compiled);
}

}  // namespace
}  // namespace oblin::test
