// The cost of a frame in the most crowded duel: the hero against five opponents, the most that the born slots hold,
// each driven by the records of his client at the rate that a held stick sends them, with a blow and a hit between.
#include <fmt/core.h>

#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/pvp/OnlinePvp.h"
#include "support/Game.h"
#include "support/game/FightFrames.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/entity/Sync.h"

namespace oblin::test {
namespace {

using PvpFight = bench::WithoutRasteriser<GameTest>;

constexpr int kOpponents = 5;
constexpr int kFirstOpponent = 900001;
// The first blow of a warrior, a mage and a ranger.
constexpr int kBlows[] = {100010, 120001, 130001};
constexpr int kFramesPerSecond = 60;
// A move every 201 ms, the least that a held stick waits; a blow and a hit on the hero come between.
constexpr double kMovePeriod = 0.201;

void prepareTheMatch() {
    Arena_OnlinePvpInfo& store = *Arena_OnlinePvpInfo::getInstance();
    store = {};
    store.ownStartPosition = 0;
    for (int index = 0; index < kOpponents; ++index) {
        OtherPlayerInitInfo fighter;
        fighter.entity = player().getDynamicEntityInfo();
        fighter.entity.roleId = kFirstOpponent + index;
        fighter.entity.occupation = index % 3;
        fighter.entity.name = fmt::format("Rival {}", index + 1);
        fighter.entity.life = fighter.entity.maxLife = 100'000'000;
        fighter.startPosition = index + 1;
        store.opponents.push_back(fighter);
    }
}

// What the opponents' clients send by the time of this frame.
void relayFrame(int frame) {
    const double now = frame / static_cast<double>(kFramesPerSecond);
    const double before = (frame - 1) / static_cast<double>(kFramesPerSecond);
    const int moves = static_cast<int>(now / kMovePeriod) - static_cast<int>(before / kMovePeriod);
    const bool between = static_cast<int>((now + kMovePeriod / 2) / kMovePeriod) !=
                         static_cast<int>((before + kMovePeriod / 2) / kMovePeriod);
    for (int index = 0; index < kOpponents; ++index) {
        const int id = kFirstOpponent + index;
        const int step = frame / 12 + index * 7;
        if (moves > 0) post(kPvpSyncArrived, OnlineSyncData{60 + step * 37 % 680, 40 + step * 23 % 140, id});
        if (!between) continue;
        const int blow = kBlows[index % 3];
        OnlineSyncData record{.entityId = id, .skills = {{blow, 0}}};
        record.targets.push_back({player().uid, {{static_cast<int>(SyncCode::Damage), 1}}});
        post(kPvpSyncArrived, record);
    }
}

TEST_F(PvpFight, AHeroAgainstFiveOpponents) {
    game.startLoggedIn([](Sandbox::Hero& hero) { hero.level = 12; });
    prepareTheMatch();
    globals().pvpMatchResult = PvpMatchResult::None;
    scenes().showScene(SceneType::OnlinePvpFight);
    ASSERT_TRUE(game.awaitScene(SceneType::OnlinePvpFight));
    ASSERT_EQ(entities().getEntitysFromType<Player>(EntityType::PvpEnemy).size(), kOpponents);
    post(kPvpPeerReadyNow);

    const FightFrames fight = measureFight(game, {.relay = relayFrame});

    bench::report("pvp_fight_p99_ms", fight.frames.percentile(99), 2);
    bench::report("pvp_fight_median_ms", fight.frames.median());
    for (const auto& opponent : entities().getEntitysFromType<Player>(EntityType::PvpEnemy)) {
        EXPECT_GT(opponent->x(), 0) << "the records moved " << opponent->getID();
    }
}

}  // namespace
}  // namespace oblin::test
