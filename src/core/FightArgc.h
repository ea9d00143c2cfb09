// The lengths, heights and times of the knock-back, knock-up, fall and hit-reaction motions of a battle.
#pragma once

namespace oblin {

struct FightArgc {
    int canDeadFly = 0;
    int deadFlyFactor = 0;
    int deadFlyHeight = 0;
    int deadFlyLen = 0;
    float deadFlyTime = 0;
    int deadFlyDownLen = 0;
    float deadFlyDownTime = 0;
    float deadFlyDownStopTime = 0;
    int flyHeight = 0;
    int flyLen = 0;
    float flyTime = 0;
    int downLen = 0;
    float downTime = 0;
    int floatHeight = 0;
    int floatAddHeight = 0;
    float floatTime = 0;
    int beatenLen = 0;
    float beatenTime = 0;

    // All 0 when the table has no row.
    static FightArgc fromDatabase();
    bool operator==(const FightArgc&) const = default;
};

}  // namespace oblin
