// The player's friends, the players recommended as friends, and the answers about them.
#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/player/CPersonalInfo.h"

namespace oblin {

struct FriendInfo {
    int uid = -1;
    std::string name;
    int level = 0;
    int occupation = -1;
    std::string guildName;  ///< For a recommended player: the camp's name.
    bool online = true;

    bool operator==(const FriendInfo&) const = default;
};

/// Both by uid.
struct Friends : Singleton<Friends> {
    std::map<int, FriendInfo> friends;
    std::map<int, FriendInfo> recommended;
};

// The type of a friend request: whether the player made it or another player did.
inline constexpr int kOwnFriendRequest = 1;
inline constexpr int kOthersFriendRequest = 2;

struct Friend_Add {
    int result = -1;
    int type = 0;
    FriendInfo info;
};

struct Friend_RecommendAdd {
    int result = -1;
    int type = 0;
    std::string name;
    int uid = -1;
};

struct Friend_Delete {
    int result = -1;
    int uid = -1;
};

struct Friend_PersonInfo {
    int result = -1;
    CPersonalInfo person;
};

enum class FriendEvent {
    List = 0,     // int: the result
    Deleted = 1,  // Friend_Delete, or none
    Added = 2,    // Friend_Add, or none
    Closing = 3,  // none: the player has gone to whisper
};
inline constexpr Topic<NotifyData> kFriendEvent{180};

enum class RecommendEvent {
    Added = 0,      // Friend_Add, or none
    List = 1,       // int: the result
    Requested = 2,  // Friend_RecommendAdd, or none
    Closing = 3,    // none: the player has gone to whisper
};
inline constexpr Topic<NotifyData> kRecommendEvent{181};

}  // namespace oblin
