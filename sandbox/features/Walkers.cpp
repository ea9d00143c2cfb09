/*
 * Fills the cities with scripted heroes and keeps them moving. placeWalkers takes the old ones
 * away and builds new ones from the rows of srv_walker; on each tick, stroll then moves those
 * whose pause is over and sets their next one. Both work on the list in server.walkers.
 */
#include "sandbox/features/Walkers.h"

#include <fmt/core.h>

#include "sandbox/features/Scenes.h"

namespace sandbox {
namespace {

constexpr int kFirstCopyUid = 1000;
/// The street between the two gates.
constexpr int kLeft = 220;
constexpr int kRight = 1380;
constexpr int kBottom = 30;
constexpr int kTop = 160;
constexpr int kFarthestFromHome = 260;
constexpr int kShortestPause = 3;
constexpr int kLongestPause = 9;

Walker walkerOf(const Json& row) {
    return {.hero = {.uid = row.at("UID"),
                     .name = row.at("NAME"),
                     .occupation = row.at("OCCUPATION"),
                     .level = row.at("LEVEL"),
                     .pet = row.at("PET"),
                     .title = row.at("TITLE"),
                     .city = row.at("CITY"),
                     .x = row.at("X"),
                     .y = row.at("Y")},
            .lines = split(row.at("LINES").get<std::string>(), '|')};
}

void pause(Server& server, Walker& walker) {
    walker.nextStep = server.now() + server.random(kShortestPause, kLongestPause);
}

void stroll(Server& server) {
    for (Walker& walker : server.walkers) {
        if (server.now() < walker.nextStep) continue;
        // Measured from his home and not from where he stands, so he cannot drift off: a home at
        // 300 gives 40 to 560, which the street cuts to 220 to 560.
        walker.hero.x = std::clamp(walker.homeX + server.random(-kFarthestFromHome, kFarthestFromHome), kLeft, kRight);
        walker.hero.y = server.random(kBottom, kTop);
        announceMove(server, walker.hero);
        pause(server, walker);
    }
}

}  // namespace

void placeWalkers(Server& server, std::optional<int> perCity) {
    // The list is emptied before the first departure is announced.
    for (const Walker& walker : std::exchange(server.walkers, {}))
        announcePresence(server, walker.hero, Presence::Left);

    for (const Json& city : server.world.rows("SELECT DISTINCT CITY FROM srv_walker")) {
        const Json& rows = server.world.rows("SELECT * FROM srv_walker WHERE CITY = ?", {city.at("CITY").get<int>()});
        const int originals = static_cast<int>(rows.size());
        for (int index = 0; index < perCity.value_or(originals); ++index) {
            // Past the originals the rows are used again: with 3 rows, index 5 copies the third
            // and ends in 2, index 6 copies the first and ends in 3.
            Walker& walker = server.walkers.emplace_back(walkerOf(rows.at(index % originals)));
            if (index >= originals) {
                // The list's size runs on across the cities, so no two copies share a uid.
                walker.hero.uid = kFirstCopyUid + static_cast<int>(server.walkers.size());
                walker.hero.name += fmt::format(" {}", index / originals + 1);
                walker.hero.x = server.random(kLeft, kRight);
                walker.hero.y = server.random(kBottom, kTop);
            }
            walker.homeX = walker.hero.x;
            pause(server, walker);
            announcePresence(server, walker.hero, Presence::Arrived);
        }
    }
}

Feature walkerFeature() {
    return {.tick = stroll};
}

}  // namespace sandbox
