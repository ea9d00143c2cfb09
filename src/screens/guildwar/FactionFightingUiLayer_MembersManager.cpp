/*
 * Shows a panel with a member list and a count, both filled by server messages. Opening it asks
 * for the player's role, the role's answer triggers the request for the current war area's
 * members, and that answer builds the list. Later change messages add or remove single rows and
 * shift the count without a new request. The role has to come first because each row is built with
 * it.
 */
#include "screens/guildwar/FactionFightingUiLayer_MembersManager.h"

#include "base/Format.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "net/NetworkManager.h"
#include "screens/guildwar/FactionFightingMembersManager_ListBoxWidget.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kPanel{339, 426};
constexpr Size kFrame{325, 385};
constexpr Vec2 kCloseAt{318, 406};
constexpr Size kListSize{294, 276};
constexpr Vec2 kListAt{163, 198};
constexpr TextStyle kCountStyle = rounded(15);

}  // namespace

bool FactionFightingUiLayer_MembersManager::init() {
    uiSetup();
    return true;
}

void FactionFightingUiLayer_MembersManager::uiSetup() {
    createDialogWithCloseBtn(kFrame, "9805439")->setPosition(kCloseAt);
    // Centred with the title and the close button above the frame.
    setSize(kPanel);
    place(picture("9805442"), {71, 353});
    place(picture("9805440"), {151, 353});
    place(picture("9805441"), {209, 353});
    place(picture("9805446"), {136, 42});
    count_ = place(label("0/0", kCountStyle), {174, 42}).anchor(kLeftMiddle);

    setTouchEnabled(true);
    // Both observers are in place before the role request goes out, so its answer and the list
    // that follows find a listener.
    observe(kFactionEvent, &FactionFightingUiLayer_MembersManager::onGuildEvent);
    observe(kGuildWarEvent, &FactionFightingUiLayer_MembersManager::onWarEvent);
    network().postFactionGetMyRole();
}

// Other guild events leave a null role and end here. Each role answer asks for the member list
// again, so the rows are rebuilt with the new role.
void FactionFightingUiLayer_MembersManager::onGuildEvent(const NotifyData* event) {
    const FactionRole* role = event && event->is(FactionEvent::MyRole) ? event->as<FactionRole>() : nullptr;
    if (!role) return;
    role_ = *role;
    network().postFacFtingGetMembersList(CurFacFightingInfo::getInstance()->areaId);
}

void FactionFightingUiLayer_MembersManager::onWarEvent(const NotifyData* event) {
    if (!event) return;
    if (const auto* list = event->is(GuildWarEvent::Members) ? event->as<FacFigMemInfo_s>() : nullptr) {
        addMembersInfo(*list);
    } else if (const auto* update =
                   event->is(GuildWarEvent::MemberChanged) ? event->as<FacFigUpdateMemInfo>() : nullptr) {
        updateMemberInfo(*update);
    }
}

void FactionFightingUiLayer_MembersManager::addMembersInfo(const FacFigMemInfo_s& list) {
    // A refused list returns before anything is removed, so the rows and count already on screen
    // stay.
    if (list.result != 0) return;
    if (list_) list_->removeFromParent();
    list_ = place(kit::UiListBox::createWithSize(kListSize, 0, kit::UiStyleEnum::Vertical), kListAt);
    list_->setItemAlignment(kit::UiListBox::Alignment::Center);
    // The emptiness test runs before the row is added, so just the first member of the fresh list
    // gets true.
    for (const FacFigMemInfo& member : list.members) addRow(member, rowCount() == 0);
    current_ = list.current;
    total_ = list.total;
    showCount();
}

// Operation 1 adds a row and 0 removes one; other values change nothing. The total stays as the
// last list gave it, so 3/20 becomes 4/20 after one addition. Changes that come before the first
// list are dropped, as there is no list to hold them.
void FactionFightingUiLayer_MembersManager::updateMemberInfo(const FacFigUpdateMemInfo& update) {
    if (!list_) return;
    if (update.operation == 1) {
        addRow(update.member, rowCount() == 0);
        ++current_;
    } else if (update.operation == 0) {
        FactionFightingMembersManager_ListBoxWidget* row = nullptr;
        for (int i = 0; i < rowCount() && !row; ++i) {
            auto* each = static_cast<FactionFightingMembersManager_ListBoxWidget*>(list_->getItemObjectAtIndex(i));
            if (each->getUid() == update.member.id) row = each;
        }
        // An id that is not in the list must leave the count alone, or it would drift from the
        // rows.
        if (!row) return;
        list_->removeItem(row);
        --current_;
    } else {
        return;
    }
    showCount();
}

void FactionFightingUiLayer_MembersManager::addRow(const FacFigMemInfo& member, bool first) {
    list_->addItem(FactionFightingMembersManager_ListBoxWidget::create(kRowSize, member, role_, first));
}

void FactionFightingUiLayer_MembersManager::showCount() {
    count_->setText(formatText("%d/%d", current_, total_));
}

void FactionFightingUiLayer_MembersManager::menuCloseCallback(engine::Node*) {
    // The panel does not remove itself; with no delegate set, the close button does nothing.
    if (hud_) hud_->membersMgrDelegate();
}

// The list scrolls and taps from anywhere on the panel, which takes every touch as a modal panel does.
bool FactionFightingUiLayer_MembersManager::onTouchBegan(const engine::Touch& touch) {
    if (list_) list_->onTouchBegan(touch);
    return true;
}

void FactionFightingUiLayer_MembersManager::onTouchMoved(const engine::Touch& touch) {
    if (list_) list_->onTouchMoved(touch);
}

void FactionFightingUiLayer_MembersManager::onTouchEnded(const engine::Touch& touch) {
    if (list_) list_->onTouchEnded(touch);
}

void FactionFightingUiLayer_MembersManager::onTouchCancelled(const engine::Touch& touch) {
    if (list_) list_->onTouchCancelled(touch);
}

}  // namespace oblin
