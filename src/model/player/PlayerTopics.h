// Notifications about the player's own data, functions and attributes.
#pragma once

#include "core/notify/Topic.h"
#include "model/entity/DynamicEntityInfo.h"

namespace oblin {

/// The most notable thing that a push of the player's data changed.
enum class PlayerChange { None = 0, Level = 1, FightPower = 2, VipLevel = 3 };

enum class PlayerDataEvent { Unreadable = -1, Changed = 0 };  // both with a PlayerChange
inline constexpr Topic<NotifyData> kPlayerDataChanged{134};
/// The same news, handed on by the game layer to the HUD above it.
inline constexpr Topic<PlayerChange> kPlayerChangeRelayed{105};

struct FunctionState {
    int id = -1;
    int status = -1;
};
inline constexpr Topic<FunctionState> kFunctionChanged{139};
inline constexpr Topic<NetworkState> kFunctionStatesAnswered{140};
inline constexpr Topic<NetworkState> kFunctionListAnswered{141};

/// The sub-type is the id of the guide that is due, or -1.
inline constexpr Topic<NotifyData> kGuideStepPushed{176};

inline constexpr Topic<NetworkState> kEquipmentAnswered{178};

enum class AttributeScreenEvent {
    Equipped = 0,  // BagPageItemInfo
    TakenOff = 1,  // Bag_MoveItemInfo
    OpenBag = 2,
    BackToCentre = 3,
    OtherPlayer = 4,  // Friend_PersonInfo
    Close = 5,
};
inline constexpr Topic<NotifyData> kAttributeScreenEvent{177};

struct RoleAttributeDetails {
    int titleId = 0;
    DynamicEntityInfo stats;
};
// The sub-type of these two is the topic's own id.
inline constexpr Topic<NotifyData> kRoleAttributesAnswered{277};   // RoleAttributeDetails; none when refused
inline constexpr Topic<NotifyData> kFightAttributesAnswered{278};  // DynamicEntityInfo

}  // namespace oblin
