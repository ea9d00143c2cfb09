// The server's answers about solo and elite instances. A missing payload means the reply was unreadable.
#pragma once

#include "core/notify/Topic.h"

namespace oblin {

/// The kind of fight in which the hero asks to be revived.
enum class ReviveFight { Instance = 1, Team = 2, Elite = 3 };

enum class ReviveEvent {
    Answered = -1,  ///< The result as an int.
};

inline constexpr Topic<NetworkState> kInstanceListAnswered{153};
inline constexpr Topic<NetworkState> kInstanceListPushed{154};
inline constexpr Topic<NetworkState> kInstanceEntered{155};
/// Of solo and elite instances alike; the awards are in CurInstInfo.
inline constexpr Topic<NetworkState> kInstanceAwarded{156};
inline constexpr Topic<NetworkState> kEliteListAnswered{204};
inline constexpr Topic<NetworkState> kEliteEntered{205};
inline constexpr Topic<NetworkState> kEliteReopened{208};
inline constexpr Topic<NotifyData> kReviveAnswered{261};

}  // namespace oblin
