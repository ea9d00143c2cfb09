/*
 * Reads a moment of the week and works out how far off it is. Both sides are reduced to seconds
 * since Sunday midnight, so that `secondsUntil` can subtract them and wrap the difference into a
 * single week.
 */
#include "sandbox/game/WeekClock.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace sandbox {
namespace {

constexpr int kFirstDaysWeekday = 4;
constexpr std::array<std::string_view, 7> kWeekdays{"sun", "mon", "tue", "wed", "thu", "fri", "sat"};

/// Exactly two digits below `limit`.
std::optional<int> twoDigits(std::string_view text, int limit) {
    int value = 0;
    // "-5" and "7x" have to fail here: `from_chars` alone would take the sign, or stop at the
    // letter and still give 7.
    if (text.size() != 2 || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return {};
    std::from_chars(text.begin(), text.end(), value);
    return value < limit ? std::optional(value) : std::nullopt;
}

}  // namespace

int weekdayOf(std::int64_t day) {
    // Adding 7 before the second `%` keeps days before 1970 in range: day -5 gives -1, then 6, a
    // Saturday.
    return static_cast<int>(((day + kFirstDaysWeekday) % 7 + 7) % 7);
}

std::optional<std::int64_t> parseWeekTime(std::string_view text) {
    // "ddd-hh:mm"
    if (text.size() != 9 || text[3] != '-' || text[6] != ':') return {};
    const auto day = std::ranges::find(kWeekdays, text.substr(0, 3));
    const auto hour = twoDigits(text.substr(4, 2), 24);
    const auto minute = twoDigits(text.substr(7, 2), 60);
    if (day == kWeekdays.end() || !hour || !minute) return {};
    return (day - kWeekdays.begin()) * kSecondsPerDay + *hour * std::int64_t{3600} + *minute * std::int64_t{60};
}

std::int64_t secondsUntil(std::int64_t secondOfWeek, std::int64_t now) {
    const std::int64_t day = now / kSecondsPerDay;
    const std::int64_t current = weekdayOf(day) * kSecondsPerDay + now % kSecondsPerDay;
    // For Monday 20:00 (158400) asked at Monday 21:00 (162000), the difference of -3600 wraps to
    // 601200, an hour short of a week.
    return ((secondOfWeek - current) % kSecondsPerWeek + kSecondsPerWeek) % kSecondsPerWeek;
}

}  // namespace sandbox
