// The activity schedule: a full-screen window with the day's duties and wheel on one tab and the daily guide on the
// other. Duties and guide entries that lead into a fight ask for the hero's fight values here first.
#pragma once

#include "screens/common/GoTo.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class ActivtyScheduleMainLayer : public BaseGameUILayer {
public:
    static engine::Ref<ActivtyScheduleMainLayer> create(int tab) {
        return engine::create<ActivtyScheduleMainLayer>(tab);
    }
    bool init(int tab);

private:
    void showTab(bool schedule);
    void onScheduleEvent(const NotifyData* data);
    void close();

    Button* scheduleButton_ = nullptr;
    Button* guideButton_ = nullptr;
    engine::Node* schedule_ = nullptr;
    engine::Node* guide_ = nullptr;
    FightValuesThenEnter fightValues_;
};

}  // namespace oblin
