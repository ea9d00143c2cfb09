// The notifications of the way from the server list into the city, and of the connection itself.
#pragma once

#include "core/notify/Topic.h"
#include "model/login/TvelResponse.h"

namespace oblin {

/// Code 3 when the list could not be fetched.
inline constexpr Topic<NetworkState> kServerListAnswered{242};
inline constexpr Topic<NetworkState> kLoginAnswered{129};
inline constexpr Topic<NetworkState> kRoleOperationAnswered{130};
/// Code 6: the chosen slot has no hero yet.
inline constexpr Topic<NetworkState> kUserInfoAnswered{131};
inline constexpr Topic<NetworkState> kLineInfoAnswered{132};
/// Code 13: the name is not allowed; 14: it is taken.
inline constexpr Topic<NetworkState> kRoleCreationAnswered{133};
inline constexpr Topic<NetworkState> kRandomNameAnswered{135};

inline constexpr Topic<tvel::TvelResponse> kConnectionLost{257};
inline constexpr Topic<tvel::TvelResponse> kConnectionFailed{258};

}  // namespace oblin
