// The turns that a stage can take, reached by striking monsters down instead of fighting them.
#include "FightTest.h"
#include "core/GlobalManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/tower/ClimbingTower.h"
#include "net/NetworkManager.h"
#include "screens/login/PrologueFight.h"
#include "world/ai/AIProcess.h"
#include "world/battle/InstDeliverEntity.h"
#include "world/battle/MonsterSetup.h"

namespace oblin::test {
namespace {

// Enters real stages, fells their monsters by hand and checks what the battle does next: spawns,
// the walk ahead, portals, dramas, awards and the way out. strikeDown sets a monster's life to 0
// and steps one frame, in which the battle notices the death; clearWave repeats this until nobody
// is left. Changes to the database come after logInFor, which loads it, and before the stage is
// entered. RepeatingFight at the end derives from the battle itself to run one stage several
// times.
class StageFlow : public FightTest {
protected:
    static std::vector<engine::Ref<Monster>> living() {
        auto found = monsters();
        // A fallen monster can still be among the entities. Without this, clearWave would strike
        // the same one again and never end.
        std::erase_if(found, [](const auto& monster) { return monster->isDead(); });
        return found;
    }

    void strikeDown(Monster& monster) {
        monster.getEntityInfo().life = 0;
        game.step();
    }

    // The living are fetched anew in each round, because a death can bring the next monster in;
    // those are struck down as well.
    void clearWave() {
        while (!living().empty()) strikeDown(*living().front());
    }

    // What the server would send, without a scene switch.
    void fetchMonsters(int instance) {
        player().currentInstanceId = instance;
        network().postEnterInsPotocol();
        game.settle();
    }
};

TEST_F(StageFlow, EachDeathBringsTheNextMonsterAndEnoughOfThemEndTheStage) {
    logInFor(kStoneBridge);
    KillCount shown;
    int reported = 0;
    Subscriptions hud;
    hud.observe(kKillCountChanged, [&](const KillCount* count) { shown = *count; });
    // The event also carries other kinds of entity, so a report adds 1 only if it is about a
    // monster.
    hud.observe(kTowerFightEvent,
                [&](const NotifyData* death) { reported += *death->as<AttributeKind>() == AttributeKind::Monster; });

    enterInstance(game, kStoneBridge);
    ASSERT_EQ(monsters().size(), 5u);
    EXPECT_EQ(std::ranges::count_if(monsters(), &Monster::isVisible), 3) << "those without a place come later";
    game.wait(4.5);
    EXPECT_EQ(std::ranges::count_if(monsters(), &Monster::isVisible), 5);

    strikeDown(*monsters().front());
    // Still five, since another monster has taken the place of the fallen one.
    EXPECT_EQ(living().size(), 5u);
    EXPECT_EQ(shown.killed, 1);
    clearWave();
    ASSERT_TRUE(game.waitUntil([] { return battle().band().x == 800; }));
    // The walk ends 205 behind the start of the new section at 800, and the layer is shifted by
    // the same 800 to show it.
    EXPECT_NEAR(hero().x(), 1005, 5);
    EXPECT_NEAR(battle().x(), -800, 0.01);

    // The first wave cost six deaths, the five of the start and one that came later. Four more
    // make the ten that the rule of this stage asks for.
    for (int i = 0; i < 4; ++i) strikeDown(*living().front());
    EXPECT_EQ(battle().outcome(), FightOutcome::Won);
    EXPECT_TRUE(living().empty()) << "the rest fall with the tenth";
    // Those who fall along with the tenth are not reported.
    EXPECT_EQ(reported, 10);
}

TEST_F(StageFlow, TheGoAheadWaitsUntilTheHeroIsOnHisFeet) {
    logInFor(kMossyTrail);
    enterAndStart(kMossyTrail);
    // A hero who is being beaten cannot start to walk, so the go-ahead has to stay pending.
    hero().setEntityActionType(EntityActionType::Beaten);
    clearWave();
    // Twice as long as the longest walk of 1.5 seconds, so a band that still ends at 1000 means
    // that no walk has begun.
    game.wait(3);
    EXPECT_EQ(battle().waves().state(), WaveState::GoAheadPending);
    EXPECT_EQ(battle().band().right(), 1000);

    hero().enterState<PlayerStateReady>();
    // Just over the longest walk, now that the ready hero may start.
    game.wait(1.6);
    EXPECT_EQ(battle().band(), Rect(800, 0, 1000, 225));
    EXPECT_TRUE(hero().isDoing(EntityActionType::Ready));
}

TEST_F(StageFlow, AFreeWalkEndsWhenThePlayerReachesTheNextSection) {
    logInFor(kMossyTrail);
    enterAndStart(kMossyTrail);
    // Has to be set before the last monster falls, because the battle goes ahead right after that.
    battle().setGoType(GoType::FreeWalk);
    clearWave();
    game.wait(3);
    EXPECT_EQ(battle().band(), Rect(0, 0, 1800, 225));
    // In a free walk nobody moves the hero for the player; he crosses over only when the bot
    // steers him.
    EXPECT_LT(hero().x(), 200);
    EXPECT_TRUE(bot.playUntil([] { return battle().band().x == 800; }, 10));
}

TEST_F(StageFlow, ADramaHoldsTheClockAndItsEndShowsTheMonstersThatWereHidden) {
    logInFor(kMossyTrail);
    // Drama 10301 is due before the second wave.
    db().execute("UPDATE tbl_pass_config SET DRAMA_ID='10301#2#1'");
    enterInstance(game, kMossyTrail);
    game.wait(4.5);
    clearWave();
    ASSERT_TRUE(game.waitUntil([this] { return !dramas.empty(); }));
    const int timeLeft = battle().timeLeft();
    game.wait(3);
    EXPECT_EQ(battle().timeLeft(), timeLeft);
    EXPECT_NEAR(hero().x(), 1005, 5) << "his walk went on meanwhile";

    // The clock stands still during the drama, so a falling time is the sign that the bot has
    // played it to its end.
    ASSERT_TRUE(bot.playUntil([&] { return battle().timeLeft() < timeLeft; }));
    for (const auto& monster : monsters()) EXPECT_TRUE(monster->isVisible() && monster->isAIRunning());
}

TEST_F(StageFlow, ThePortalTakesTheHeroOnlyOnceItIsOpenAndTheNextStageStartsAfresh) {
    logInFor(kOgreDen);
    // With a supply rate of 100 here and 0 in the second stage, a supply found there could only be
    // left over from the first.
    db().execute("UPDATE tbl_pass_config SET ORDER_NO='1', SUPPLY_RATE=100 WHERE LEVEL_ID=1");
    db().execute("UPDATE tbl_pass_config SET SUPPLY_RATE=0 WHERE LEVEL_ID=2");
    enterAndStart(kOgreDen);
    clearWave();
    ASSERT_TRUE(battle().portal());
    EXPECT_EQ(entities().count(EntityType::Machine), 0u);

    hero().setPosition(battle().portal()->position());
    // The hero stands on the portal from the beginning, yet it takes him only between 2.3 and 2.5
    // seconds later.
    game.wait(2.3);
    EXPECT_EQ(battle().currentStage(), 0);
    game.wait(0.2);
    EXPECT_EQ(battle().currentStage(), 1);
    EXPECT_EQ(hero().position(), Vec2(100, 100));
    // The next stage starts with its own full 240 seconds, in hundredths, and not with the rest of
    // the first.
    EXPECT_EQ(battle().timeLeft(), 24000);
    EXPECT_EQ(entities().count(EntityType::Supply), 0u);
    EXPECT_EQ(monsters().size(), 3u);
}

TEST_F(StageFlow, GroupsThatAreMissingOrNamedTwiceAreEmptyWaves) {
    logInFor(kMossyTrail);
    // There is no group 9, and the second 1 finds its group already used. The stage must pass
    // through both empty waves and still end, with the three monsters of group 1 counted once.
    db().execute("UPDATE tbl_pass_config SET ORDER_NO='9,1,1'");
    enterInstance(game, kMossyTrail);
    ASSERT_TRUE(game.waitUntil([] { return !monsters().empty(); }));
    EXPECT_TRUE(bot.winInstance());
    EXPECT_EQ(battle().waves().killed(), 3);
}

TEST_F(StageFlow, APrologueWithoutDramasStillStartsAndEnds) {
    logInFor(kMossyTrail);
    // With no drama to wait for, the fight has to start and end by itself.
    db().execute("UPDATE tbl_pass_config SET DRAMA_ID=''");
    PrologueFight::loadMonsters(*CurInstInfo::getInstance());
    player().previousMapId = player().currentMapId;
    player().currentInstanceId = PrologueFight::kMapId;
    globals().fightMode = FightMode::Prologue;
    scenes().showScene(SceneType::Prologue);
    game.awaitScene(SceneType::Prologue);
    EXPECT_TRUE(bot.winPrologue());
}

TEST_F(StageFlow, AnEliteFightOffersNoReviveAndClaimsItsAwardWithTheTime) {
    constexpr int kEliteAward = 703;
    logInFor(kMossyTrail);
    enterAndStart(kMossyTrail);
    // The mode is changed after the entry, so the stage is built as a plain instance and the
    // defeat is handled as that of an elite fight.
    globals().fightMode = FightMode::TownDemon;
    game.wait(2.5);
    hero().getEntityInfo().life = 0;
    game.step();
    ASSERT_TRUE(loss);
    EXPECT_TRUE(loss->noRevive);

    // The answer has to be laid ready before the post, which sets off the claim.
    game.sandbox->answerNext(kEliteAward, R"({"res":1})");
    post(kResultScreenReady);
    game.settle();
    ASSERT_EQ(game.sandbox->requests(kEliteAward).size(), 1u);
    // The fight ran for about 2.5 seconds, and the claim carries whole seconds, cut to 2.
    EXPECT_TRUE(game.sandbox->requests(kEliteAward).front().body.ends_with(":2}"));
}

TEST_F(StageFlow, TheAnswerToLeavingDependsOnTheKindOfFight) {
    using enum FightMode;
    // A code of 0 lets the player go and leads to a scene, while 17 leaves NoSwitch pending. posts
    // lists the ids in the order in which they are heard, and a repeated id has to be heard twice.
    const struct {
        FightMode mode;
        int code;
        SceneType target;
        std::vector<int> posts;
    } cases[] = {
        {Instance, 17, SceneType::NoSwitch, {271, 270, 270}},
        {OfflineArena, 17, SceneType::NoSwitch, {271}},
        {OfflineArena, 0, SceneType::OfflineArenaLobby, {}},
        {TownDemon, 0, SceneType::TownDemon, {270}},
        {MultiPlayerInstance, 0, SceneType::MainCity, {247, 271, 270, 270}},
    };
    game.startLoggedIn();
    std::vector<int> heard;
    Subscriptions screens;
    screens.observe(kTeamFightLeft, [&] { heard.push_back(kTeamFightLeft.id); });
    screens.observe(kFightLeaveAnswered, [&] { heard.push_back(kFightLeaveAnswered.id); });
    screens.observe(kFightLeaveForced, [&] { heard.push_back(kFightLeaveForced.id); });
    for (const auto& [mode, code, target, posts] : cases) {
        globals().fightMode = mode;
        followSwitchAnswer({code});
        EXPECT_EQ(scenes().pendingType(), target);
        // The exchange also empties the list for the next case.
        EXPECT_EQ(std::exchange(heard, {}), posts);
    }
}

TEST_F(StageFlow, AMonsterIsWhatTheServerAndItsRowSay) {
    logInFor(kMossyTrail);
    // Numbers that are not above zero are no skills: the normal attack is 50151, the first real
    // one in its list. The second list keeps 50152 and nine times 50153, which fills the ten
    // slots, so the two 50152 at its end are left out and the last slot holds 50153.
    db().execute("UPDATE tbl_monster_conf SET pugong='0,50151,40001', juegong='0,50152,-1' || ? WHERE ID=5015",
                 ",50153,50153,50153,50153,50153,50153,50153,50153,50153,50152,50152");
    MonsterValues values{.id = 5015, .x = 0, .y = 50, .life = 70, .fly = 1, .floating = 1, .knockBack = 2, .type = 2};
    values.ratings.antiCrit = 0.25;
    const auto boss = createMonsterFrom(values, getMonsterResByRoleID(5015), BaseGameEntity::nextID());
    initMonsterAI(5015, *boss, {225, 1000, 800});

    const DynamicEntityInfo& info = boss->getEntityInfo();
    EXPECT_TRUE(boss->isBoss() && boss->isRandomBorn());
    EXPECT_EQ(info.roleId, 5015);
    EXPECT_EQ(info.reactionFlags, 0b1001);
    // The ratings are compared as a whole, so the one that is set must arrive and all others must
    // still be at their default.
    EXPECT_EQ(info.ratings, (Ratings<float>{.antiCrit = 0.25f}));
    const str_ai_property& ai = boss->getAIProcess()->property();
    EXPECT_EQ(ai.normalSkill, 50151);
    EXPECT_EQ(ai.skills.front().coolDown, 9);
    EXPECT_EQ(ai.skills.back().skillId, 50153);
    EXPECT_EQ(ai.box.left, 800);
}

TEST_F(StageFlow, TheFightingPetLendsItsSkillForTheFightOnly) {
    constexpr int kEmberBreath = 240001;
    logInFor(kMossyTrail);
    // The pet has to be chosen before the entry, since its skill is lent when the battle is set
    // up.
    player().fightingWarPet = 5000001;
    enterAndStart(kMossyTrail);
    EXPECT_EQ(hero().getSkillIDByPos(kWarPetSkillSlot), kEmberBreath);
    EXPECT_FLOAT_EQ(player().skills[kEmberBreath].damageFactor, 0.8f);
    EXPECT_TRUE(bot.winInstance());
    leaveResultScreen(game);
    // The player's skill list outlives the battle, so a lent skill that was not taken back would
    // stay with him.
    EXPECT_FALSE(player().skills.contains(kEmberBreath));
}

TEST_F(StageFlow, ABattleWithoutItsHeroIsNotBuiltAndLeavesNothingBehind) {
    logInFor(kMossyTrail);
    // No hero can be made for this occupation, so the battle gives up while it is being built.
    player().mainHero()->occupation = 7;
    EXPECT_FALSE(FightingGameLayer::createFightingGameLayer());
    // A battle that failed must not stay registered as the current layer, where others would reach
    // it through globals().
    EXPECT_FALSE(globals().getCurrentBaseGameLayer());

    scenes().showScene(SceneType::InstanceFight);
    EXPECT_TRUE(game.awaitScene(SceneType::Login)) << "a fight scene without its battle fails as well";
}

// Runs one stage again and again, as a tower does.
struct RepeatingFight : FightingGameLayer {
    bool init() {
        // Set before the base class's init, so that it already holds while the map and the rule
        // are built.
        buildsMapAndRuleOnce_ = true;
        return FightingGameLayer::init();
    }
    void nextFloor(int centiseconds) {
        clock_.set(centiseconds);
        // The old monsters go before the new list is loaded, and the AI comes last, when the
        // monsters it belongs to are there.
        removeAllMonsters();
        loadMonsterList();
        runFightGame(0);
        initAllMonsterAI();
    }
    // Counts the win and does not call the base class, so the battle's own ending stays out and
    // the next floor can start in the same layer.
    void successOnCurrentLevel() override { ++wins; }

    int wins = 0;
};

TEST_F(StageFlow, AnotherKindOfFightCanRunItsStageAgainWithItsOwnTime) {
    logInFor(kMossyTrail);
    db().execute("UPDATE tbl_pass_config SET ORDER_NO='1'");
    // The battle is built from the monster list, so that has to be there before the layer is
    // created.
    fetchMonsters(kMossyTrail);
    RepeatingFight* tower = game.show(engine::create<RepeatingFight>());
    for (const int floor : {1, 2}) {
        game.step();
        // This stage was not entered through its scene, so the end of the countdown is announced
        // by hand.
        post(kStartCountdownEnded);
        clearWave();
        EXPECT_EQ(tower->wins, floor);
        tower->nextFloor(500);
    }
    // No frame has passed since the last nextFloor, so the time is exactly what it was set to.
    EXPECT_EQ(tower->timeLeft(), 500);
}

}  // namespace
}  // namespace oblin::test
