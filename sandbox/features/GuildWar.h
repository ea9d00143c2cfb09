// What the guild war lets the rest of the server and its tests do.
#pragma once

#include <cstdint>

namespace sandbox {

class Server;
struct WarArea;

enum WarPhase {
    kWarIdle = 0,
    kWarBidding = 1,
    kWarBetting = 2,
    kWarPreparation = 3,
    kWarCountdown = 4,
    kWarFight = 5,
    kWarEnded = 6
};

/// The area's phase now, its records brought to the war that the clock has reached.
int warPhaseOf(Server& server, int area);
/// Whether the id is a war area's.
bool isWarArea(Server& server, int id);
/// The area's records, brought to the war that the clock has reached.
WarArea& warAreaOf(Server& server, int area);
/// When the fight of the area's war ends, in calendar seconds; 0 without a timetable.
std::int64_t warFightEndsAt(Server& server, int area);
/// Moves the area's timetable so that `phase` begins now; the idle phase lasts until the table's next bidding.
void startWarPhase(Server& server, int area, int phase);

}  // namespace sandbox
