/*
 * Answers questions about the account's roles by running different conditions through one backward
 * search of the map, so where several roles match, the one with the highest key wins.
 */
#include "model/login/CCreateRoleInfos.h"

namespace oblin {
namespace {

// The pointer refers into the map itself and stays valid only until that entry is erased.
const CCreateRoleInfo* findLast(const std::map<int, CCreateRoleInfo>& roles, auto matches) {
    for (auto entry = roles.rbegin(); entry != roles.rend(); ++entry) {
        if (matches(entry->second)) return &entry->second;
    }
    return nullptr;
}

}  // namespace

bool CCreateRoleInfos::hasAnyHero() const {
    return findLast(roles, [](const auto& role) { return role.hasHero(); }) != nullptr;
}

const CCreateRoleInfo* CCreateRoleInfos::hero(int uid) const {
    // Compares the uid stored in the role, not the map's key.
    return findLast(roles, [&](const auto& role) { return role.hasHero() && role.uid == uid; });
}

const CCreateRoleInfo* CCreateRoleInfos::inSlot(int slot) const {
    return findLast(roles, [&](const auto& role) { return role.slot == slot; });
}

const CCreateRoleInfo* CCreateRoleInfos::lastHero(int slotCount) const {
    // The bound is exclusive: with a slotCount of 3, a hero in slot 3 is passed over.
    return findLast(roles, [&](const auto& role) { return role.hasHero() && role.slot < slotCount; });
}

int CCreateRoleInfos::lastEmptyUid() const {
    const CCreateRoleInfo* empty = findLast(roles, [](const auto& role) { return !role.hasHero(); });
    return empty ? empty->uid : kNoUid;
}

}  // namespace oblin
