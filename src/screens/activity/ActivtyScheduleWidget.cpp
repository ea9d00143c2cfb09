/*
 * Lays out one duty as a row: name, progress, points, and at the right end a mark, a go button or
 * a dead button. The row is drawn once from its arguments and does not follow later changes.
 */
#include "screens/activity/ActivtyScheduleWidget.h"

#include <fmt/core.h>

#include "model/activity/ActivitySchedule.h"
#include "model/player/CPersonalInfo.h"
#include "screens/common/GoTo.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kRowSize{332, 45};
constexpr Vec2 kGoAt{283, 26};
constexpr TextStyle kWords = rounded(17);

}  // namespace

bool ActivtyScheduleWidget::init(const ScheduleDuty& duty, const ScheduleConfig& config) {
    // The press handler reads this copy long after the reference passed to init may be gone.
    config_ = config;
    setSize(kRowSize);
    setAnchor(kMiddle);
    // Progress past the goal counts as done too: 3/3 and 4/3 are both green, 2/3 is white.
    const bool done = duty.done >= duty.required;
    const TextStyle style = kWords.colored(done ? kGreen : kWhite);
    place(label(config.name, style), {40, 26});
    place(label(fmt::format("{}/{}", duty.done, duty.required), style), {120, 26});
    place(label(fmt::format("{}", config.score), style), {193, 26});
    if (done) {
        place(picture("9905120"), kGoAt);
    } else if (player().functions.contains(config.functionId)) {
        place(scaleButton("14301007"), kGoAt).onPress([this] {
            // If goTo reports failure no event is posted, and the window stays open.
            if (goTo(shortcuts::kDuties, config_.functionId)) post(kScheduleEvent, NotifyData{ScheduleEvent::Close});
        });
    } else {
        place(darkButton("14301032"), kGoAt).enabled(false);
    }
    place(nineSlice("9905039", {322, 2}), {166, 1});
    return true;
}

}  // namespace oblin
