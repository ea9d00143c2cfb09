// What the award centre hands out: for logging in, for time online, for arena ranks and for gift codes.
#pragma once

#include <vector>

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/activity/PrimeFlags.h"
#include "model/goods/Awards.h"

namespace oblin {

/// The award centre's tab for time online, as `GlobalManager::getAwardDlgType` gives it.
inline constexpr int kOnlineAwardTab = 4;

struct LoginAwardState {
    int day = 0;
    int taken = 0;  ///< 0 while today's award waits.

    bool operator==(const LoginAwardState&) const = default;
};

struct ArenaDayAwardState {
    int taken = 0;  ///< 0 while the award waits.
    int result = -1;

    bool operator==(const ArenaDayAwardState&) const = default;
};

struct OnlineAwardState {
    int result = -1;
    bool claimable = false;
    int number = 0;  ///< Which of the day's awards it is.
    int secondsLeft = 0;
    bool flag = false;  ///< Passed on to the city's pop-up.

    bool operator==(const OnlineAwardState&) const = default;
};

struct OnlineAwardClaim {
    int result = -1;
    int number = 0;
    int secondsToNext = 0;

    bool operator==(const OnlineAwardClaim&) const = default;
};

struct AwardClaim {
    int result = -1;
    int rank = 0;  ///< Only the arena's daily award has one.
    std::vector<GoodsCount> awards;

    bool operator==(const AwardClaim&) const = default;
};

enum class AwardEvent {
    LoginState = 0,     ///< LoginAwardState
    LoginClaimed = 1,   ///< int: the result
    ArenaState = 2,     ///< ArenaDayAwardState
    ArenaClaimed = 3,   ///< AwardClaim
    LuckyState = 4,     ///< int: 0 while the award waits
    LuckyClaimed = 5,   ///< AwardClaim
    OnlineState = 6,    ///< OnlineAwardState
    OnlineClaimed = 7,  ///< OnlineAwardClaim
    CodeRedeemed = 8,   ///< AwardClaim
};
/// Without a payload it is the server's notice that some award waits.
inline constexpr Topic<NotifyData> kAwardEvent{227};

enum class WaitingAward { Login = 2, ArenaDay = 3, Lucky = 5, Salary = 7 };

/// Why the HUD's award button glows.
struct CurAwardInfo : Singleton<CurAwardInfo> {
    PrimeFlags<WaitingAward> waiting;
};

}  // namespace oblin
