// The arena of a fight between live players: the hero and his opponents at their born places, the opponents moved
// by the records that their clients send, the clock of the time limit, and one report when no opponent stands. Who
// lost is the server's word, which the HUD shows.
#pragma once

#include "world/battle/FightingGameLayer.h"
#include "world/battle/PvpModes.h"
#include "world/battle/SyncReplayer.h"

namespace oblin {

class PvpFightingGameLayer : public FightingGameLayer {
public:
    static engine::Ref<PvpFightingGameLayer> createPvpFightingGameLayer(PvpFightMode mode) {
        return engine::create<PvpFightingGameLayer>(mode);
    }
    // Fails when a fighter of the match store cannot be made.
    bool init(PvpFightMode mode = PvpFightMode::OnlinePvp);

    PvpFightMode mode() const { return row_->mode; }
    bool hasReported() const { return reported_; }
    // Slots 3 to 5 stand on the right and face left.
    static bool isFlipxByPos(int slot) { return slot > 2; }

protected:
    void preloadRes() override;
    void update(float dt) override;
    void onSwitchCJCompleted(const NetworkState* answer) override;

private:
    bool setUp();
    bool createOpponents();
    void checkResult();
    void onPvpSyncData(const OnlineSyncData* record);
    void notifyCenterCallBack(const NotifyData* event);

    const PvpModeRow* row_ = nullptr;
    SyncReplayer replayer_;
    bool armed_ = false;
    bool reported_ = false;
};

}  // namespace oblin
