/*
 * Counts an event's days from a stored first day and turns its calendar row into the seconds that
 * remain.
 */
#include "sandbox/game/Calendar.h"

#include "sandbox/Files.h"
#include "sandbox/game/Server.h"

namespace sandbox {

Calendar::Calendar(std::filesystem::path file) : file_(std::move(file)) {}

int Calendar::dayOf(std::int64_t now) {
    const std::int64_t today = now / kSecondsPerDay;
    if (!firstDay_) {
        if (const auto saved = readFile(file_)) firstDay_ = std::stoll(*saved);
    }
    // With no file yet, today becomes day 0 and is written at once, so that a restart keeps the
    // same count.
    if (!firstDay_) {
        firstDay_ = today;
        writeFile(file_, std::to_string(today));
    }
    return static_cast<int>(today - *firstDay_);
}

int Calendar::secondsLeft(World& world, Event event, std::int64_t now) {
    const Json& row =
        world.row("SELECT FIRST_DAY, LAST_DAY FROM srv_event_calendar WHERE EVENT = ?", {static_cast<int>(event)});
    const int day = dayOf(now);
    if (row.is_null() || day < row.at("FIRST_DAY").get<int>() || day > row.at("LAST_DAY").get<int>()) return 0;
    // If today is 20000 and counts as day 1, a LAST_DAY of 2 puts the end at the start of day
    // 20002, so the last day runs in full.
    const std::int64_t end = (now / kSecondsPerDay + row.at("LAST_DAY").get<int>() - day + 1) * kSecondsPerDay;
    return static_cast<int>(end - now);
}

}  // namespace sandbox
