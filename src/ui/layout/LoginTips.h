// What a login that the login server turns away says: on the server list, and in a world that logs in again after a
// lost connection.
#pragma once

#include "ui/layout/Requests.h"

namespace oblin {

inline constexpr ResultTip kLoginTips[] = {
    {2, "TIP_ERROR_CONNECTION"},
    {4, "TIP_VERSION_TOO_OLD"},
    // The other refusals have no word of their own, and a refusal that says nothing would look like a dead button.
    {kAnyOtherCode, "TIP_LOGIN_REFUSED"}};

}  // namespace oblin
