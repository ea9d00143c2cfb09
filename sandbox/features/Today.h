// What a hero does in a day, as his daily tasks and the schedule's duties count it.
#pragma once

#include "sandbox/Hero.h"

namespace sandbox {

class World;

/// Each by the function that the schedule's duty of it names.
enum class Deed {
    DailyTaskClaimed = 309,
    StoneStruck = 304,
    InstanceWon = 313,
    GoldRuneUsed = 6,
    AwardClaimed = 106,
    TownDemonWon = 302,
    ArenaDuelFought = 303,
};

/// Counts it for the day, and towards the daily task he holds when that task asks for it.
void countToday(World& world, Hero& hero, Deed deed);

}  // namespace sandbox
