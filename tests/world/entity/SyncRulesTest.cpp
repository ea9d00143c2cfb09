// The one rule by which every real-time fight sends the hero's records, and the replay with a fight's own hooks.
#include "Field.h"
#include "base/Clock.h"
#include "world/battle/SyncReplayer.h"
#include "world/battle/SyncSender.h"

namespace oblin::test {
namespace {

using enum EntityActionType;

// Checks both ends of the exchange between clients: when the sender lets a record go and what it
// holds, and how the replayer can be adapted by a fight. The sender gets a callback that collects
// records in a list, so the tests compare exactly what would have gone out. Figures gather their
// news first, and a call on the sender then decides whether to send it. The clock is set by hand,
// which makes the limit on stick moves exact to the millisecond.
constexpr int kMateId = 78;

class SyncRules : public Field {
protected:
    SyncRules() { Clock::set(kStart); }

    // Each time the hero has moved a little further.
    void moveStickAt(std::int64_t milliseconds) {
        Clock::set(kStart + milliseconds);
        // The time doubles as the hero's x, so the x of a sent record tells which move it came
        // from. The two -1 mean that only the place is noted and no skill.
        hero->addSyncDataActiveSkill(kHeroId, -1, -1, static_cast<int>(milliseconds), 100);
        sender.joystickMoved();
    }
    std::vector<int> sentXs() const {
        std::vector<int> xs;
        for (const OnlineSyncData& record : sent) xs.push_back(record.x);
        return xs;
    }

    static constexpr std::int64_t kStart = 1'800'000'000'000;
    std::vector<OnlineSyncData> sent;
    // Its callback fills the list declared just above; members are destroyed in reverse order, so
    // the list outlives the sender.
    SyncSender sender{[this](const OnlineSyncData& record) { sent.push_back(record); }, EntityType::Monster};
};

TEST_F(SyncRules, StickMovesGoOutAtMostEvery200MillisecondsAndTheRestAtOnce) {
    addHero();
    // The pause has to be longer than 200: the move at 200 waits and the one at 201 goes out.
    // Counted from there, 350 is too early and 402 is the first moment allowed.
    for (const int at : {0, 150, 200, 201, 350, 402, 2000}) moveStickAt(at);
    EXPECT_EQ(sentXs(), (std::vector{201, 402, 2000})) << "the first move only starts the clock";

    moveStickAt(2100);
    Clock::set(kStart + 2100);
    sender.joystickReleased();
    EXPECT_EQ(sentXs().back(), 2100) << "a release waits for nothing";
    sender.joystickReleased();
    sender.attacked();
    EXPECT_EQ(sent.size(), 4u) << "a record without news is not sent";
    sender.skillUsed(false);
    hero->addSyncDataActiveSkill(kHeroId, 100030);
    sender.skillUsed(false);
    EXPECT_EQ(sent.size(), 4u) << "a refused skill is not told";
    // The skill noted before the refusal is still in the record and goes out now.
    sender.skillUsed(true);
    EXPECT_EQ(sent.back().skills, (std::vector<ArenaSkillInfo>{{100030, 0}}));
}

TEST_F(SyncRules, AGatheredRecordTakesTheFirstHitOfEachMonsterAndEmptiesAll) {
    addHero();
    Monster* goblin = addMonster(kGoblin, {300, 100});
    Monster* slime = addMonster(kSlime, {320, 100});
    hero->addSyncDataActiveSkill(kHeroId, 100030, 0, 250, 90);
    hero->addSyncDataPassiveSkill(kHeroId, 1005);
    goblin->addSyncDataPassiveSkill(goblin->getID(), 1000, 120);
    // A second entry in the goblin's record, under the hero's ID. Only the first entry is
    // gathered, so these 7 must not show up.
    goblin->addSyncDataPassiveSkill(kHeroId, 1000, 7);

    sender.onHurt();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], (OnlineSyncData{250, 90, kHeroId, {{100030, 0}}, {{goblin->getID(), {{1000, 120}}}}}))
        << "the hero's own hits taken stay behind";
    // The casts give the list one common type, without which the loop does not compile. The slime
    // had no news and must not have gained any.
    for (const DynamicEntity* entity :
         {static_cast<DynamicEntity*>(hero), static_cast<DynamicEntity*>(goblin), static_cast<DynamicEntity*>(slime)}) {
        EXPECT_FALSE(entity->getSyncData().hasNews());
    }

    hero->addSyncDataPassiveSkill(kHeroId, 1000, 30);
    goblin->addSyncDataPassiveSkill(goblin->getID(), 1000, 5);
    // Sends the hero's record alone, with the hits he took, and leaves the monsters' news for a
    // later call.
    sender.onZhujueHurt();
    EXPECT_EQ(sent.back().targets, (std::vector<TargetHurtInfo>{{kHeroId, {{1000, 30}}}})) << "as it stands";
    EXPECT_TRUE(goblin->getSyncData().hasNews());
}

TEST_F(SyncRules, TheReplayLetsTheFightGateRecordsTakeItsOwnEntriesAndRecode) {
    addHero();
    Player* mate = addPlayer(kMateId, EntityType::TeamMate, PlayerEntityType::Warrior, {400, 50});
    mate->setOnline(true);
    Monster* goblin = addMonster(kGoblin, {560, 60}, 500);
    const int goblinId = goblin->getID();

    SyncReplayer replayer;
    std::vector<int> spawned;
    bool open = false;
    // The gate is asked at each replay, so changing the flag later is enough to open it. A record
    // turned away is not kept, which is why the same one is replayed again below.
    replayer.setGate([&](const OnlineSyncData&) { return open; });
    replayer.on(SyncCode::MonsterSpawn, [&](const OnlineSyncData& record) { spawned.push_back(record.entityId); });
    // Swaps the code for this receiver only: the 120 appear as a number over the goblin, and his
    // life stays whole.
    replayer.setRecode([&](int code, int receiver) {
        return code == static_cast<int>(SyncCode::Damage) && receiver == goblinId
                   ? static_cast<int>(SyncCode::ShowDamage)
                   : code;
    });
    const OnlineSyncData hit{500, 60, kMateId, {}, {{goblinId, {{1000, 120}}}}};

    replayer.replay(hit);
    game.wait(1);
    EXPECT_EQ(mate->position(), Vec2(400, 50)) << "the gate was shut";
    open = true;
    replayer.replay(hit);
    // 1019 is the spawn code, so this entry goes to the handler set above, which notes whose
    // record it was.
    replayer.replay({.entityId = goblinId, .skills = {{1019, 0}}});
    game.wait(1);
    EXPECT_EQ(mate->position(), Vec2(500, 60));
    EXPECT_EQ(lifeLost(goblin), 0) << "only shown";
    EXPECT_EQ(spawned, std::vector{goblinId});
}

}  // namespace
}  // namespace oblin::test
