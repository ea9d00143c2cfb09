// The role slots of the account on the chosen server.
#pragma once

#include <map>
#include <string>

#include "base/Singleton.h"

namespace oblin {

struct CCreateRoleInfo {
    static constexpr int kNoHero = -1;

    int uid = -1;
    int configId = kNoHero;
    int occupation = 0;
    std::string name;
    int level = 0;
    int slot = 0;

    bool hasHero() const { return configId != kNoHero; }
    bool operator==(const CCreateRoleInfo&) const = default;
};

enum class RoleOperation { List = 0, Delete = 1 };

struct CCreateRoleInfos : Singleton<CCreateRoleInfos> {
    std::map<int, CCreateRoleInfo> roles;  ///< By role uid.
    RoleOperation lastOperation = RoleOperation::List;
};

}  // namespace oblin
