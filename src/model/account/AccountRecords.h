// The answers about the player's camp, stamina, gold runes and titles.
#pragma once

#include "core/notify/Topic.h"

namespace oblin {

struct CampResult {
    int result = -1;
    int campId = -1;

    bool ok() const { return result == 0; }
};
enum class CampEvent { Joined = 0 };  // CampResult, or none
inline constexpr Topic<NotifyData> kCampEvent{182};

/// An offer of stamina, or the result of buying it.
struct ThewInfo {
    int result = 1;
    bool fromServer = false;
    int purchasesLeft = 0;
    int yuanbaoCost = 0;
    int staminaGained = 0;

    bool operator==(const ThewInfo&) const = default;
};

struct GoldRuneInfo {
    int result = 1;
    int usesLeft = 0;
    int yuanbaoCost = 0;
    int coins = 0;
    int usesAtNextVip = 0;

    bool operator==(const GoldRuneInfo&) const = default;
};
enum class GoldRuneEvent { State = 0, Used = 1 };  // both with a GoldRuneInfo, or none
inline constexpr Topic<NotifyData> kGoldRuneEvent{168};

inline constexpr Topic<NetworkState> kTitlesAnswered{142};
inline constexpr Topic<NetworkState> kTitleChangeAnswered{143};

}  // namespace oblin
