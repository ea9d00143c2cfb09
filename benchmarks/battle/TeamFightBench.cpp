// The cost of a frame in a crowded team fight: the hero and three team-mates, whom records drive at the rate that
// their clients send them, among 30 monsters that the server moves.
#include <fmt/core.h>

#include "core/SceneManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "model/team/TeamRooms.h"
#include "support/Game.h"
#include "support/game/FightFrames.h"
#include "world/battle/FightingGameLayer.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"
#include "world/entity/Sync.h"

namespace oblin::test {
namespace {

using TeamFight = bench::WithoutRasteriser<GameTest>;

constexpr int kSlimePits = 12101;
constexpr int kMonsters = 30;
constexpr int kFirstMonster = 20001;
constexpr int kMates[] = {900001, 900002, 900003};
// The first blow of a mage, a ranger and a warrior, as the three are.
constexpr int kMateBlows[] = {120001, 130001, 100010};
constexpr int kFramesPerSecond = 60;
// A stick held and moved sends a record every 200 ms.
constexpr int kFramesPerRecord = 12;

void prepareTheFight() {
    CurPveInstInfo& team = *CurPveInstInfo::getInstance();
    team.clear();
    team.fightId = 1;
    team.functionId = kSlimePits;
    team.members.push_back({player().uid, 12, "Tester", 0, 0, {}});
    for (int index = 0; const int id : kMates) {
        team.members.push_back({id, 12, fmt::format("Mate {}", ++index), index % 3, 0, {}});
    }
    for (int index = 0; index < kMonsters; ++index) {
        PVEMonsterSingle monster;
        monster.id = kFirstMonster + index;
        monster.resourceId = 4002;
        monster.type = 1;
        monster.level = 1;
        monster.life = 100'000'000;
        monster.defence = {1, 1, 1};
        monster.x = 300 + index % 10 * 50;
        monster.y = 30 + index / 10 * 70;
        monster.skillFactors = {{40021, 1.0f}};
        team.add(1, monster);
    }
}

void relay(const OnlineSyncData& record) {
    post(kTeamSyncArrived, record);
}

// What the server and the team-mates' clients send in this frame.
void relayFrame(int frame) {
    if (frame % kFramesPerRecord != 0) return;
    for (int index = 0; const int mate : kMates) {
        const int step = frame / kFramesPerRecord + index * 7;
        OnlineSyncData record{300 + step * 37 % 500, 40 + step * 23 % 140, mate};
        if (step % 5 == 0) record.skills.push_back({kMateBlows[index], 0});
        relay(record);
        ++index;
    }
    if (frame % kFramesPerSecond == 0) {
        for (int index = 0; index < kMonsters; ++index) {
            const int step = frame / kFramesPerSecond + index;
            relay({300 + step * 41 % 500, 30 + step * 29 % 150, kFirstMonster + index});
        }
    }
}

TEST_F(TeamFight, AHeroAndThreeTeamMatesAmongThirtyMonsters) {
    game.startLoggedIn([](Sandbox::Hero& hero) { hero.level = 12; });
    prepareTheFight();
    scenes().showScene(SceneType::MultiPlayerInstance);
    ASSERT_TRUE(game.awaitScene(SceneType::MultiPlayerInstance));
    for (const int mate : kMates) relay({200, 100, mate});  // each client's first record says that it has come
    for (int index = 0; index < kMonsters; ++index) {
        relay({.entityId = kFirstMonster + index, .skills = {{static_cast<int>(SyncCode::MonsterSpawn), 0}}});
    }
    ASSERT_EQ(entities().getEntitysFromType<Monster>(EntityType::Monster).size(), kMonsters);

    const FightFrames fight = measureFight(game, {.relay = relayFrame});

    bench::report("team_fight_p99_ms", fight.frames.percentile(99), 2);
    bench::report("team_fight_median_ms", fight.frames.median());
    EXPECT_EQ(entities().getEntitysFromType<Monster>(EntityType::Monster).size(), kMonsters);
    for (const auto& mate : entities().getEntitysFromType<Player>(EntityType::TeamMate)) {
        EXPECT_NE(mate->position(), Vec2(200, 100)) << "the records moved " << mate->getID();
    }
}

}  // namespace
}  // namespace oblin::test
