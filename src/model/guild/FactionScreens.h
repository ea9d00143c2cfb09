// What the guild's screens and their host say to each other: which screen to show, and where each answer goes.
#pragma once

#include <string_view>

#include "base/Log.h"
#include "core/notify/Topic.h"
#include "model/guild/Faction.h"

namespace oblin {

/// The screens of the host, by the tag under which each stands in it.
enum class FactionScreen : int { List = 1, Main = 2, Manager = 3, Donate = 4, Shop = 5 };

/// The payload of FactionEvent::SwitchScreen.
struct FactionSwitchDlg {
    FactionScreen screen = FactionScreen::Main;
};

/// What the host is to do once the role has been asked again: 0 opens the screen of the role.
inline constexpr int kOpenScreenOfRole = 0;
inline constexpr int kConfirmRoleForManager = 1;

// The host hands each answer on to the family of screens that reads it, unchanged.
inline constexpr Topic<NotifyData> kFactionListEvent{186};
inline constexpr Topic<NotifyData> kFactionMainEvent{187};
inline constexpr Topic<NotifyData> kFactionDonateEvent{188};
inline constexpr Topic<NotifyData> kFactionManagerEvent{189};
/// The shop is about to act: the tip of its goods closes.
inline constexpr Topic<> kFactionShopClosingTips{1000};

/// Hands the notice's record to `handle`, or logs what could not be read.
template <class Record, class Handle>
void readRecord(const NotifyData& data, std::string_view what, Handle handle) {
    if (const Record* record = data.as<Record>(); check(record, what)) handle(*record);
}

/// The topic that an answer goes on to, or null for those the host reads itself or ignores.
const Topic<NotifyData>* factionTopicOf(FactionEvent event);

}  // namespace oblin
