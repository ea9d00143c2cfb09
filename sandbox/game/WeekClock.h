// Moments of the week on the server's clock, which counts days from Thursday 1 January 1970. The sandbox can be started
// at one of them, so that what happens on one evening of the week can be played on any day.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sandbox {

inline constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
inline constexpr std::int64_t kSecondsPerWeek = 7 * kSecondsPerDay;

/// 0 for Sunday, of a day counted from 1 January 1970.
int weekdayOf(std::int64_t day);
/// "mon-20:05", a weekday's first three letters and a time of day: its second of the week from Sunday midnight.
/// Nothing for any other text.
std::optional<std::int64_t> parseWeekTime(std::string_view text);
/// The seconds from `now` to the next moment at that second of the week, 0 when `now` is one.
std::int64_t secondsUntil(std::int64_t secondOfWeek, std::int64_t now);

}  // namespace sandbox
