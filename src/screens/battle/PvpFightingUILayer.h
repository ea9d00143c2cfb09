// The HUD of a fight between live players: the hero's every move, blow and landed hit go to the opponent as they
// happen; the controls wait until the opponent is ready, or ten seconds; the server's verdict opens the award panel.
#pragma once

#include "screens/battle/LiveFightUILayer.h"
#include "world/battle/PvpModes.h"

namespace oblin {

class PvpFightingUILayer : public LiveFightUILayer {
public:
    static constexpr float kLongestWait = 10;
    static constexpr int kPanelZ = 10;

    static engine::Ref<PvpFightingUILayer> create(PvpFightMode mode = PvpFightMode::OnlinePvp) {
        return engine::create<PvpFightingUILayer>(mode);
    }
    PvpFightingUILayer()
        : LiveFightUILayer([this](const OnlineSyncData& record) { sendRecord(record); }, EntityType::PvpEnemy) {}
    bool init(PvpFightMode mode = PvpFightMode::OnlinePvp);

    bool isWaitingOver() const { return waitingOver_; }
    bool isResultShown() const { return resultShown_; }

protected:
    // A press is one blow: the held button does not repeat it.
    void update(float) override {}
    void onDispose() override;

private:
    // One of the hero's hits landed.
    void onArenaHurt() { sendLandedHits(); }
    void onHandlePvpData(const ArenaHandleData* record);
    void notifyCenterCallBack(const NotifyData* event);
    void otherFightReady();
    void startWaitOnLayer();
    void hideWaitOnLayerSchedule();
    void successAlready();
    void endWait();
    void openPanel(const ArenaHandleData& record, int mode);
    static void takeOff(const ArenaHandleData& record);
    void sendRecord(const OnlineSyncData& record) const;

    const PvpModeRow* row_ = nullptr;
    bool waitingOver_ = false;
    // The server has said how it ended; the panel may not have opened.
    bool resultCame_ = false;
    bool resultShown_ = false;
};

}  // namespace oblin
