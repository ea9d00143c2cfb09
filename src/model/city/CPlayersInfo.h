// The other players on the current map, and the notifications of their coming and going.
#pragma once

#include <map>
#include <string>

#include "base/Geometry.h"
#include "base/Singleton.h"
#include "core/notify/Topic.h"

namespace oblin {

struct CPlayerInfo {
    int camp = 0;
    int vipLevel = 0;
    bool riding = false;
    int level = 0;
    std::string name;
    int state = 0;
    int sex = 0;
    int x = 0;
    int y = 0;
    int occupation = 0;
    int titleId = 0;
    int pet = 0;

    bool operator==(const CPlayerInfo&) const = default;
};

struct CPlayersInfo : Singleton<CPlayersInfo> {
    std::map<int, CPlayerInfo> players;  ///< By uid.

    // Whom the latest push was about, and what the latest move said.
    int lastUid = 0;
    Vec2 lastPosition;
    int lastState = 0;
    int lastFlag = 0;

    void refresh() {
        players.clear();
        lastUid = 0;
        lastPosition = {};
    }
};

inline constexpr Topic<NetworkState> kPlayerMoved{136};

/// The codes of kPlayersChanged.
enum PlayersChange { kPlayerArrived = 0, kPlayerLeft = 15, kPlayerChangedPet = 16 };
inline constexpr Topic<NetworkState> kPlayersChanged{138};

/// 17: refused; 5: failed.
inline constexpr Topic<NetworkState> kMapSwitchAnswered{144};

}  // namespace oblin
