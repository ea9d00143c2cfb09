// One hero as the attribute screen and its detail panel show him: the player's own, or another player's.
#pragma once

#include <map>
#include <string>

#include "model/entity/DynamicEntityInfo.h"
#include "model/player/PersonEquiplItem.h"

namespace oblin {

struct CPersonalInfo;

struct PlayerAttributeInfo {
    struct SimpleInfo {
        std::string occupation;
        std::string force;
        std::string level;
        std::string stunt;
        std::string camp;
        std::string magic;
    };

    int uid = -1;  ///< The shown player's.
    bool isMe = true;
    std::string portrait;
    std::map<int, PersonEquiplItem> equipment;  ///< By slot.
    SimpleInfo simple;
    DynamicEntityInfo entity;
    int exp = 0;
    int nextExp = 0;
    std::string designation;

    /// From the first hero of a player; empty texts when he has none.
    static PlayerAttributeInfo of(const CPersonalInfo& person);
    /// The logged-in player's.
    static PlayerAttributeInfo getMyAttributeInfo();
};

}  // namespace oblin
