// A team instance, fought by up to four clients together. The server says when each monster comes and falls; the
// team-mates move by the records that their clients send; the hero's place, death and revival go out to them. The
// pass rule is judged here, and the award is claimed from the server.
#pragma once

#include "world/battle/FightingGameLayer.h"
#include "world/battle/SyncReplayer.h"
#include "world/battle/TeamReadiness.h"

namespace oblin {

class Monster;
class Player;

class MultiPvEFightLayer : public FightingGameLayer {
public:
    // Null when CurPveInstInfo names no members.
    static engine::Ref<MultiPvEFightLayer> create() { return engine::create<MultiPvEFightLayer>(); }
    bool init();

    // Whether relayed records are played: not while the team goes ahead to the next wave.
    bool acceptsSync() const { return acceptsSync_; }
    const TeamReadiness& readiness() const { return readiness_; }

protected:
    void preloadRes() override;
    void update(float dt) override;
    void onExit() override;

    void updateAndCheckMonstersKilled(float dt) override;
    FightOutcome checkFightResult() const override;
    void successOnCurrentLevel() override;
    void beginGoAhead() override;
    bool canGoAhead() const override;
    float walkAhead(const GoAhead& way) override;
    void finishGoAhead() override;

private:
    void getFightRuleInfo();
    void createTeamMates();
    Vec2 bornPointOf(int memberId) const;
    void loadMonsterList();
    void setUpReplay();
    static std::vector<engine::Ref<Player>> teamMates();

    void createMonstersByIndex(int wave, int monsterId, int x, int y);
    void killMonsterByIndexAndUid(int wave, int monsterId);
    void stepMonsters(float dt);

    void onPvpSyncData(const OnlineSyncData* record);
    void mateFell(int mateId);
    void mateRose(int mateId);
    void roleReviveNotify();
    void onPushBroadcastResp(const NetworkState* state);
    static void reportPlace();
    void reportDeath();
    static void askForWave(int wave);

    std::map<int, engine::Ref<Monster>> monsters_;
    TeamReadiness readiness_;
    SyncReplayer replayer_;
    bool acceptsSync_ = true;
    bool deathReported_ = false;
};

}  // namespace oblin
