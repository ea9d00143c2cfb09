// The state of the player's current visit to the guild war.
#pragma once

#include <ctime>
#include <set>

#include "base/Geometry.h"
#include "base/Singleton.h"

namespace oblin {

enum class GuildWarFightResult { None = 0, Won = 1, Lost = 2 };

struct CurFacFightingInfo : Singleton<CurFacFightingInfo> {
    bool inWar = false;
    bool activityEnded = false;
    int areaId = 0;
    int returnSceneId = 0;
    int side = 0;  ///< 1 or 2: the own guild's rank in the bidding.
    bool collisionCountdownStarted = false;
    bool collisionsEnabled = false;
    GuildWarFightResult fightResult = GuildWarFightResult::None;
    bool kickedOut = false;
    Vec2 savedPosition;  ///< Where the player stood when the last fight began.
    int secondsToCollisions = 0;
    std::time_t entryTime = 0;  ///< When the server said so.

    // Player uids.
    std::set<int> ghosts;
    std::set<int> fighting;
    std::set<int> fightOver;
    std::set<int> outOfWar;

    /// Also resets the move state and move flag of the player.
    void clear();
};

}  // namespace oblin
