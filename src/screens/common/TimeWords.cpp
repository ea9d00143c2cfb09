/*
 * Clamps a span of seconds at zero, splits it by remainders and joins the parts with their unit
 * words.
 */
#include "screens/common/TimeWords.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ResourceManager.h"

namespace oblin {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

}  // namespace

TimeSplit splitTime(int seconds, MinuteRounding rounding) {
    seconds = std::max(seconds, 0);
    const int ofHour = seconds % kHour;
    // Up, 60 s give 59 / 60 + 1 = 1 and 61 s give 2; 0 s also give 1, as -1 / 60 truncates to 0.
    const int minutes = rounding == MinuteRounding::Up ? (ofHour - 1) / kMinute + 1 : ofHour / kMinute;
    return {seconds / kDay, seconds % kDay / kHour, minutes};
}

std::string timeLeftText(int seconds, MinuteRounding rounding) {
    const TimeSplit split = splitTime(seconds, rounding);
    return fmt::format("{}{}{}{}{}{}", split.days, text("DAY"), split.hours, text("HOUR"), split.minutes,
                       text("MINUTE"));
}

}  // namespace oblin
