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
    static constexpr int kNoUid = -1;

    std::map<int, CCreateRoleInfo> roles;  ///< By role uid.
    RoleOperation lastOperation = RoleOperation::List;

    bool hasAnyHero() const;
    // Each of these three is null when there is none.
    const CCreateRoleInfo* hero(int uid) const;
    const CCreateRoleInfo* inSlot(int slot) const;
    /// The hero with the highest uid in the first so many slots.
    const CCreateRoleInfo* lastHero(int slotCount) const;
    /// The highest uid that has no hero, or kNoUid.
    int lastEmptyUid() const;
};

}  // namespace oblin
