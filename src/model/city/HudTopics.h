// What the main city, its HUD and the screens on that HUD ask of each other.
#pragma once

#include "core/notify/Topic.h"

namespace oblin {

/// What a task asks of the player next, most pressing first.
enum class TaskKind { HandIn = 1, InProgress = 2, Offered = 3, Locked = 4 };

// ---- To the HUD.

/// True when the hero came to the gate by the task shortcut.
inline constexpr Topic<bool> kInstanceSelectionWanted{108};
inline constexpr Topic<> kWorldMapWanted{109};
inline constexpr Topic<> kTitlesWanted{113};
/// The pop-up's icon is to fly to its button; the sub-type is the window's PopupKind.
inline constexpr Topic<NotifyData> kPopUpIconReleased{117};
inline constexpr Topic<> kTaskShortcutOutdated{127};
/// As a press of the task shortcut. Without a payload it keeps the kind it shows.
inline constexpr Topic<TaskKind> kTaskShortcutWanted{128};
inline constexpr Topic<> kAwardWaiting{228};

// ---- To the city.

/// True when a pop-up is done and the next one, or a guide, may show; false while one is being opened.
inline constexpr Topic<bool> kPopUpsAllowed{118};
/// Hand in the player's selected task, lead the hero to it, or accept it.
inline constexpr Topic<TaskKind> kTaskStepWanted{123};
/// The sub-type is the townsperson's id.
inline constexpr Topic<NotifyData> kWalkToNpcWanted{124};
/// To the gate of the player's current instance.
inline constexpr Topic<> kWalkToInstanceWanted{126};
/// The instance selection, without the walk to the gate.
inline constexpr Topic<> kSkipToInstanceSelection{120};
/// The pet that is to follow the hero; 0 for none.
inline constexpr Topic<int> kTownPetChosen{121};
inline constexpr Topic<> kCityShakeDue{122};
inline constexpr Topic<> kNpcTasksOutdated{152};

// ---- To the task list.

inline constexpr Topic<> kTaskListDismissed{125};

// ---- To the panel of detailed attributes.

enum class AttributeDetailEvent { BackToCentre = 0, Close = 1 };
inline constexpr Topic<NotifyData> kAttributeDetailEvent{179};

}  // namespace oblin
