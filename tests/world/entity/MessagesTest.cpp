// The registry, delayed messages, and the records of real-time fights.
#include "Field.h"
#include "core/notify/Observing.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "world/entity/EntityTopics.h"

namespace oblin::test {
namespace {

using Messages = Field;
using OnlineFight = Field;
using enum EntityActionType;

// Checks how messages reach figures, first within one client and then as records that clients
// exchange. Delayed messages go through one dispatcher, which has to keep their order and forget
// them when a fight ends. In an online fight a figure writes down what it does and suffers, and
// only a local attacker's blows count. The replay tests go the other way: a record is fed in and
// the figures must act it out, while entries that make no sense change nothing.
constexpr int kRivalId = 78;

ArenaSkillInfo entry(SyncCode code, int value = 0) {
    return {static_cast<int>(code), value};
}

TEST_F(Messages, DelayedOnesLeaveInTheOrderTheyCame) {
    addHero();
    const Monster* slime = addMonster(kSlime, {600, 100});
    MessageDispatcher& dispatcher = *MessageDispatcher::instance();
    // An unknown receiver is refused at the call, even though the message is a delayed one.
    EXPECT_FALSE(dispatcher.dispatchMsg(0.1f, 0, 12345, MessageId::PlayerBeatable));
    dispatcher.dispatchMsg(0.5f, 0, slime->getID(), MessageId::MonsterLieDown);
    // Its delay is over after 0.1 seconds, but it queues behind the slime's 0.5. It therefore
    // arrives at step 30, and the slime's removal in between does not let it through any sooner.
    dispatcher.dispatchMsg(0.1f, 0, kHeroId, MessageId::PlayerBeatable, false);
    entities().removeEntityFromID(slime->getID());
    game.step(29);
    EXPECT_TRUE(hero->getBeatable());
    game.step();
    EXPECT_FALSE(hero->getBeatable());
}

TEST_F(Messages, NoneReachesTheNextFight) {
    addHero()->sendToSelf(MessageId::PlayerLieDown, 0.3f);
    restart();
    EXPECT_FALSE(entities().getMe());
    // The hero has the same ID in both fights, so a message left over from the first would reach
    // him. One second of watching is well past its 0.3.
    EXPECT_EQ(watch(addHero(), 1), std::vector{Ready});
}

TEST_F(OnlineFight, AnAttackIsRecordedByAttackerAndVictims) {
    addHero()->setOnline(true);
    Player* rival = addPlayer(kRivalId, EntityType::PvpEnemy, PlayerEntityType::Mage, {290, 100});
    Monster* goblin = addMonster(kGoblin, {300, 110});
    rival->setOnline(true);
    goblin->setOnline(true);
    int announced = 0;
    Subscriptions hud;
    hud.observe(kHeroAttackSent, [&] { ++announced; });

    attack();
    // The attack has to be over before the zeros below mean anything.
    ASSERT_TRUE(becomes(hero, Ready));
    EXPECT_EQ(lifeLost(rival) + lifeLost(goblin) + announced, 0) << "only a local attacker's blows land here";

    // Drops what the first attack wrote down, as the record is compared as a whole further on.
    hero->clearSyncData();
    hero->setLocalAttacker(true);
    walk({2, 0});
    cast(100030);
    ASSERT_TRUE(becomes(rival, HitBack));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(hero->getSyncData(), (OnlineSyncData{212, 100, kHeroId, {entry(SyncCode::Facing), {100030, 0}}}));
    const ArenaSkillInfo left = entry(SyncCode::Facing, 1), damage = entry(SyncCode::Damage, kHit);
    EXPECT_EQ(rival->getSyncData().targets.at(0),
              (TargetHurtInfo{kRivalId, {entry(SyncCode::Facing), damage, left, entry(SyncCode::HitBack)}}));
    // A monster also notes which skill hit it; the rival's record above has no such entry.
    EXPECT_EQ(goblin->getSyncData().targets.at(0).hits,
              (std::vector{left, damage, left, entry(SyncCode::HitBySkill, 100030), entry(SyncCode::HitBack)}));
    ASSERT_TRUE(becomes(rival, Ready));
    EXPECT_NEAR(rival->x(), 390, 0.1) << "as far as the other clients push him";
}

TEST_F(OnlineFight, ARecordIsReplayed) {
    addHero();
    Player* mate = addPlayer(kRivalId, EntityType::TeamMate, PlayerEntityType::Warrior, {400, 50});
    mate->setOnline(true);
    mate->setFightStance(true);
    Monster* goblin = addMonster(kGoblin, {560, 60}, 500);
    const int goblinId = goblin->getID();

    replaySync({500, 60, kRivalId});
    game.wait(1);
    EXPECT_EQ(mate->position(), Vec2(500, 60));
    EXPECT_EQ(mate->getFrameAnimationUnit()->currentSequenceName(), pose::kGuard);

    // Facing 1 turns him left and the 2 after it changes nothing, so he casts while still flipped.
    replaySync({.entityId = kRivalId,
                .skills = {entry(SyncCode::Facing, 1), entry(SyncCode::Facing, 2), {210001, 0}},
                .targets = {{goblinId, {entry(SyncCode::Damage, 120), entry(SyncCode::HitFly)}}}});
    EXPECT_TRUE(mate->isDoing(Cast) && mate->isFlipped());
    EXPECT_TRUE(goblin->isDoing(HitFly));
    EXPECT_EQ(lifeLost(goblin), 120);

    // The blow is cut to the life that is left: 500 less 120 makes 380.
    sendSync(kRivalId, goblinId, SyncCode::Damage, 9999);
    EXPECT_EQ(goblin->getEntityInfo().lastLifeChange, 380);
    sendSync(kRivalId, goblinId, SyncCode::StandUp);
    EXPECT_TRUE(goblin->isDoing(HitFly)) << "the dead hear nothing";

    sendSync(kRivalId, kRivalId, SyncCode::LieDownAndHide);
    EXPECT_FALSE(mate->isVisible());
    sendSync(kRivalId, kRivalId, SyncCode::GetUpAndShow);
    EXPECT_TRUE(mate->isDoing(Ready) && mate->getFrameAnimationUnit()->isShown());
}

TEST_F(OnlineFight, EntriesThatAreNoSyncActionsAreDropped) {
    addHero();
    // Sync codes count from FirstSync, so this one would land on a real message that is not meant
    // for records.
    constexpr int kAnAttackButton = static_cast<int>(MessageId::NormalAttack) - static_cast<int>(MessageId::FirstSync);
    // The extreme numbers are there for the arithmetic: INT32_MAX overflows as soon as a positive
    // base is added, and INT32_MIN has no positive counterpart in an int.
    replaySync(
        {.entityId = kHeroId,
         .skills = {
             {kAnAttackButton, 0}, {INT32_MAX, 0}, entry(SyncCode::WalkTo, 5), entry(SyncCode::Damage, INT32_MIN)}});
    EXPECT_TRUE(hero->isDoing(Ready));
    EXPECT_EQ(lifeLost(hero), 0);
}

}  // namespace
}  // namespace oblin::test
