// The schedule tab: the day's duties with their go buttons, the score against the milestones, and the lottery
// wheel that every 20 points lets the hero turn once.
#pragma once

#include <memory>
#include <vector>

#include "model/activity/ActivitySchedule.h"
#include "model/activity/LotteryWheel.h"
#include "model/activity/ScheduleRules.h"
#include "ui/Screen.h"
#include "ui/kit/UiListBox.h"

namespace oblin {

class MyActionSprite;

class ActivtyScheduleLayer : public Screen<engine::Layer>, public com::tavelin::TouchMoveDelegate {
public:
    static engine::Ref<ActivtyScheduleLayer> create() { return engine::create<ActivtyScheduleLayer>(); }
    bool init();

    // The cells of the ring by index; an award without a picture leaves its place empty.
    const std::vector<MyActionSprite*>& cells() const { return cells_; }
    const LotteryWheel* wheel() const { return wheel_.get(); }

private:
    void onScheduleEvent(const NotifyData* data);
    void build(const ActivitySchedule& schedule);
    void buildDuties(const ActivitySchedule& schedule);
    void buildScore(int score);
    void buildWheel(const ActivitySchedule& schedule);
    void placeLotteryButton(bool usable);
    void draw();
    void onDrawn(const LotteryResult& result);
    void update(float dt) override;
    void moveFrameTo(int index);
    void endDraw();

    ScheduleConfigs configs_;
    std::vector<LotteryAward> awards_;
    std::vector<MyActionSprite*> cells_;
    std::unique_ptr<LotteryWheel> wheel_;
    Button* lottery_ = nullptr;
    engine::Node* pointer_ = nullptr;
    engine::Label* chancesFigure_ = nullptr;
    engine::Node* frame_ = nullptr;
    int chances_ = 0;
    bool built_ = false;
};

}  // namespace oblin
