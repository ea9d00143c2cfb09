// One duty of the schedule: its name, how often it was done of how often it must be, its points, and its go button
// or, once done, the mark.
#pragma once

#include "model/activity/ScheduleRules.h"
#include "ui/Screen.h"
#include "ui/kit/UiObject.h"

namespace oblin {

class ActivtyScheduleWidget : public Screen<com::tavelin::UiObject> {
public:
    static engine::Ref<ActivtyScheduleWidget> create(const ScheduleDuty& duty, const ScheduleConfig& config) {
        return engine::create<ActivtyScheduleWidget>(duty, config);
    }
    bool init(const ScheduleDuty& duty, const ScheduleConfig& config);

private:
    ScheduleConfig config_;
};

}  // namespace oblin
