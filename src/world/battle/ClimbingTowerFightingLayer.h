// A climb of the tower: one screen on which floor after floor is fought. The server sends each floor's monsters and
// time; the layer runs the floor as an ordinary stage, counts its kills and reports how it ended.
#pragma once

#include "model/tower/ClimbingTower.h"
#include "world/battle/FightingGameLayer.h"

namespace oblin {

namespace engine {
class Label;
}

class ClimbingTowerFightingLayer : public FightingGameLayer {
public:
    // How long a floor or settlement request is waited for before only the way out is left.
    static constexpr float kAnswerSeconds = 10;

    bool init();

    int level() const { return level_; }
    int monstersKilled() const { return monstersKilled_; }
    int bossesKilled() const { return bossesKilled_; }
    bool isWaiting() const { return overlay_ && overlay_->isVisible(); }

    // Clears the floor that was, and builds the new one from CurInstInfo. The opening wave's countdown follows.
    void startNextLevel();
    void showWaittingLayer();
    void hideWaittingLayer();
    // The palace and floor, over the field.
    void updateLayerDesc();
    // Builds the climb's map anew in the old one's place. The floors of a climb share one map and never ask for it;
    // the floor does not choose the map.
    void reloadMap(int level);

protected:
    void update(float dt) override;
    void successOnCurrentLevel() override;
    void loseOnCurrentLevelByTime() override;
    void loseOnCurrentLevelByDead() override;
    void waittingTimeEndNotify() override;
    void onEnter() override;

private:
    void onNotifyCallback(const NotifyData* event);
    void onFloorLoaded(const ClimbingFloorInfo& floor);
    void onTimeAdded(const ClimbingExtraTime& extra);
    void onMonsterKilled(const NotifyData& event);
    void onSettlement(const NotifyData* event);

    void buildOverlay();
    void endFloor();
    void reportLoss(TowerLoss loss);
    void awaitAnswer();
    void onAnswerMissing();

    engine::Weak<engine::Node> overlay_;
    engine::Label* floorLabel_ = nullptr;
    int palace_ = 0;
    int monsterCount_ = 0;
    int level_ = 1;
    int monstersKilled_ = 0;
    int bossesKilled_ = 0;
    // Between a floor's monsters and its end: the base's stage and clock run only meanwhile.
    bool floorRunning_ = false;
};

}  // namespace oblin
