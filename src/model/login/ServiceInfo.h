// The list of game servers, each with the role that this device last played there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"

namespace oblin {

struct ServiceInfo : Singleton<ServiceInfo> {
    /// The list may send any other number too.
    enum State { kFluent = 1, kFull = 2, kDown = 3 };
    enum Kind { kNew = 1, kPopular = 2, kNotRecommended = 3 };

    struct Info {
        int group = 0;
        int kind = 0;
        std::string name;
        int state = 0;
        std::string address;  ///< Of its login server.
        std::string roleName;
        std::string roleLevel;
        int roleOccupation = -1;
        int index = 0;

        bool isRecommended() const { return kind != kNotRecommended; }
        bool operator==(const Info&) const = default;
    };

    std::vector<Info> servers;

    /// Replaces the list by the records of a text such as "head>group,kind,name,state,address;...;".
    void AnalyzeInfo(std::string_view text);
    /// Fills in the roles that were saved on this device.
    void addUserInfo();
};

}  // namespace oblin
