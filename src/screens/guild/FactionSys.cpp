/*
 * Runs the guild's screens as a round of question, answer and screen. Opening asks the rank;
 * notices on kFactionEvent reach notifyCenterCallBack, which passes them to a screen topic or acts
 * on them; a rank answer or a switch request leads to onSwitchDlg, which removes the old screen
 * and builds the next. role_ and detail_ live here and are given to the screen shown, detail_ by
 * pointer. asksRole_ and pendingAction_ tell what to do with the next rank answer.
 */
#include "screens/guild/FactionSys.h"

#include "base/Log.h"
#include "net/NetworkManager.h"
#include "screens/guild/CFactionShopLayer.h"
#include "screens/guild/FactionDonateUILayer.h"
#include "screens/guild/FactionListUILayer.h"
#include "screens/guild/FactionMainUILayer.h"
#include "screens/guild/FactionManagerUILayer.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr int kHighestRole = 6;

// Gives the factories one signature, whatever the screen's type, so that they fit one table.
template <class Screen>
engine::Ref<FactionUILayerBase> make() {
    return engine::create<Screen>();
}

using Factory = engine::Ref<FactionUILayerBase> (*)();
// Each screen's type is also its tag in the host.
constexpr std::pair<FactionScreen, Factory> kFactories[] = {
    {FactionScreen::List, make<FactionListUILayer>},       {FactionScreen::Main, make<FactionMainUILayer>},
    {FactionScreen::Manager, make<FactionManagerUILayer>}, {FactionScreen::Donate, make<FactionDonateUILayer>},
    {FactionScreen::Shop, make<CFactionShopLayer>},
};

engine::Ref<FactionUILayerBase> makeScreen(FactionScreen type) {
    for (const auto& [each, factory] : kFactories) {
        if (each == type) return factory();
    }
    check(false, "there is no guild screen of that type");
    return nullptr;
}

engine::Tag tagOf(FactionScreen type) {
    return static_cast<int>(type);
}

}  // namespace

bool FactionSys::init() {
    setSize({800, 480});
    network().setPushFactionImJoinOrKickout();
    observe(kFactionEvent, &FactionSys::notifyCenterCallBack);
    return true;
}

FactionUILayerBase* FactionSys::screen() const {
    for (const auto& [type, factory] : kFactories) {
        if (auto* shown = childByTag<FactionUILayerBase>(tagOf(type))) return shown;
    }
    return nullptr;
}

void FactionSys::requestGetMyRole() {
    // Set before the request goes out: a rank answer that finds it false is dropped.
    asksRole_ = true;
    waitThenSend(Helper::WAITING_SOON, {this, &FactionSys::close}, [] { network().postFactionGetMyRole(); });
}

// The first guild answer of any kind ends any guild wait: the screens take no layer down themselves.
void FactionSys::notifyCenterCallBack(const NotifyData* data) {
    stopWaiting();
    if (!check(data, "a guild notice came without its data")) return;
    const auto type = data->type<FactionEvent>();
    // Notices with a topic of their own are the screens' business and go no further here.
    if (const Topic<NotifyData>* topic = factionTopicOf(type)) return post(*topic, *data);
    switch (type) {
        case FactionEvent::MyRole: return onGetMyFactionRole(data->as<FactionRole>());
        case FactionEvent::JoinedOrKicked:
            return readRecord<int>(*data, "the guild's news came without its value",
                                   [this](const int& record) { onGetJoinOrKick(record); });
        case FactionEvent::SwitchScreen:
            return readRecord<FactionSwitchDlg>(
                *data, "a switch names no screen",
                [this](const FactionSwitchDlg& request) { onSwitchDlg(request.screen); });
        case FactionEvent::Close: return close();
        case FactionEvent::AskRoleAgain: {
            const int* action = data->as<int>();
            // Without a stated action, the rank's answer opens the screen for that rank.
            pendingAction_ = action ? *action : kOpenScreenOfRole;
            return requestGetMyRole();
        }
        default:
            // Answers that no guild screen reads, such as those of the guild war.
            return;
    }
}

void FactionSys::onGetMyFactionRole(const FactionRole* role) {
    if (!std::exchange(asksRole_, false)) return;
    if (!check(role && *role >= kNoFaction && *role <= kHighestRole, "the guild rank is unreadable")) return close();
    role_ = *role;
    // Taken and reset in one step, so an action serves one answer and the next opens a screen as
    // usual.
    const int action = std::exchange(pendingAction_, kOpenScreenOfRole);
    if (action == kConfirmRoleForManager) {
        auto* main = childByTag<FactionMainUILayer>(tagOf(FactionScreen::Main));
        if (check(main, "the rank was asked for a main screen that has gone")) main->confirmMyRole(role_);
        return;
    }
    onSwitchDlg(role_ == kNoFaction ? FactionScreen::List : FactionScreen::Main);
}

void FactionSys::onGetJoinOrKick(int value) {
    constexpr int kJoined = 1;
    constexpr int kRemoved = 2;
    // Value 2 gives the key FACTION_JOINORKICK_2; a value such as 3 gives plain
    // FACTION_JOINORKICK.
    showTipOf(value == kJoined || value == kRemoved ? formatText("FACTION_JOINORKICK_%d", value)
                                                    : std::string("FACTION_JOINORKICK"));
    // The news may have changed the rank, and the answer then replaces the screen on show.
    requestGetMyRole();
}

void FactionSys::onSwitchDlg(FactionScreen type) {
    // Goes through the tags of the whole table, so nothing has to remember which screen is on
    // show.
    for (const auto& [each, factory] : kFactories) {
        if (Node* shown = childByTag(tagOf(each))) shown->removeFromParent();
    }
    // A player without a guild sees only the list.
    if (type != FactionScreen::List && role_ == kNoFaction) return close();
    engine::Ref<FactionUILayerBase> screen = makeScreen(type);
    if (!check(screen, "a guild screen could not be built")) {
        showTipOf("FACTION_ERROR_CREATE_DLG_FAILED");
        return close();
    }
    // Must come before addChild, so that the screen has its record and rank when it opens.
    screen->setDetail(&detail_);
    screen->setMyRole(role_);
    addChild(screen, 0, tagOf(type));
}

}  // namespace oblin
