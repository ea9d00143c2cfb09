// When the server's events run: each from a first to a last day, counted from the day on which the world was first
// asked about them. That day is kept in a file beside the accounts, read when it is first needed, so the events go on
// where they were after a restart, and a world can be made older than its events by writing the file beforehand.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace sandbox {

class World;

/// The rows of "srv_event_calendar".
enum class Event { NewServer = 1, Benefits = 2, Funds = 3 };

class Calendar {
public:
    explicit Calendar(std::filesystem::path file);

    /// Day 0 is the first on which this was asked.
    int dayOf(std::int64_t now);
    bool isRunning(World& world, Event event, std::int64_t now) { return secondsLeft(world, event, now) > 0; }
    /// Until the end of its last day; 0 before its first day and after its last.
    int secondsLeft(World& world, Event event, std::int64_t now);

private:
    std::filesystem::path file_;
    std::optional<std::int64_t> firstDay_;
};

}  // namespace sandbox
