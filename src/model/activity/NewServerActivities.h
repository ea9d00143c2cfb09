// The races of a new server, whose gifts go to the first players who reach a goal.
#pragma once

#include <set>
#include <vector>

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/goods/Awards.h"

namespace oblin {

inline constexpr int kNewServerClaimable = 0;
inline constexpr int kNewServerNotReached = 1;
inline constexpr int kNewServerTaken = 2;

struct NewServerNetworkActInfo {
    int id = 0;
    int claimState = 0;
    int progress = 0;
    int giftsLeft = 0;  ///< Negative when they are not counted.

    bool operator==(const NewServerNetworkActInfo&) const = default;
};

struct NewServerGetInfo {
    int result = -1;
    int kind = 0;
    int secondsLeft = 0;
    std::vector<NewServerNetworkActInfo> entries;

    bool operator==(const NewServerGetInfo&) const = default;
};

struct NewServerNotice {
    int result = -1;
    int secondsLeft = 0;
    std::vector<int> kinds;  ///< Those with an award waiting.

    bool operator==(const NewServerNotice&) const = default;
};

using NewServerAwardInfo = GoodsCount;

struct NewServerClaim {
    int result = -1;
    int id = 0;
    std::vector<NewServerAwardInfo> awards;

    bool operator==(const NewServerClaim&) const = default;
};

struct CurNewServerActivitiesInfo : Singleton<CurNewServerActivitiesInfo> {
    std::set<int> kindsWithAward;  ///< Notices only add; the screen takes a kind out once it is collected.
    int flag = 1;
};

enum class NewServerEvent {
    Info = 0,     ///< NewServerGetInfo
    Notice = 1,   ///< NewServerNotice
    Claimed = 2,  ///< NewServerClaim
};
inline constexpr Topic<NotifyData> kNewServerEvent{240};

}  // namespace oblin
