/*
 * Lets an officer choose a member from a table and, after a confirmation, transfer the lead to
 * him, change his rank or remove him. A choice is copied into selected_ and selectedKey_; act
 * tests it against the rules and opens the dialog, whose OK ends in send. That queues the change
 * in pending_ and posts the request. Answers come back through notifyCenterCallBack, which takes
 * the oldest queued change to the handler for that event. Record and table change after a result
 * of 0, not before.
 */
#include "screens/guild/FactionManagerMemberPage.h"

#include <functional>

#include "base/Log.h"
#include "base/PlayerText.h"
#include "model/guild/FactionScreens.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/guild/FactionUILayerBase.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

// What a button needs and what its dialog says: title and tail are text keys put before and after
// the member's name.
struct ActionRow {
    FactionAction action;
    int tag;
    std::string_view caption;
    float y;
    std::string_view title;
    std::string_view tail;
};
constexpr ActionRow kActions[] = {
    {FactionAction::Transfer, FactionManagerMemberPage::kTransferTag, "9805136", 170, "FACTION_TIP_MGR_TRANSFER_TITLE",
     "FACTION_TIP_MGR_TRANSFER_TAIL"},
    {FactionAction::SetManager, FactionManagerMemberPage::kSetTag, "9805138", 126, "FACTION_TIP_MGR_SETMGR_TITLE",
     "FACTION_TIP_MGR_SETMGR_TAIL"},
    {FactionAction::RetractManager, FactionManagerMemberPage::kRetractTag, "9805239", 126,
     "FACTION_TIP_MGR_RETRACTMGR_TITLE", "FACTION_TIP_MGR_RETRACTMGR_TAIL"},
    {FactionAction::Remove, FactionManagerMemberPage::kRemoveTag, "9805140", 82, "FACTION_TIP_MGR_REMOVE_TITLE",
     "FACTION_TIP_MGR_REMOVE_TAIL"},
};

// The action must have a row in kActions: the search result is dereferenced without a test for the
// end, and Impeach has no row.
const ActionRow& rowOf(FactionAction action) {
    return *std::ranges::find(kActions, action, &ActionRow::action);
}

// A code with its own entry gets that text, so 21 gives FACTION_ERROR_MGR_MEMBER_TRANSFER_21; one
// without, such as 5, falls to the kAnyOtherCode entry.
constexpr ResultTip kTransferTips[] = {
    {0, "FACTION_SUCCESS_MGR_MEMBER_TRANSFER"},   {6, "FACTION_ERROR_MGR_MEMBER_TRANSFER_6"},
    {20, "FACTION_ERROR_MGR_MEMBER_TRANSFER_20"}, {21, "FACTION_ERROR_MGR_MEMBER_TRANSFER_21"},
    {22, "FACTION_ERROR_MGR_MEMBER_TRANSFER_22"}, {kAnyOtherCode, "FACTION_ERROR_MGR_MEMBER_TRANSFER"}};
constexpr ResultTip kRemovalTips[] = {{0, "FACTION_SUCCESS_MGR_MEMBER_REMOVE"},
                                      {4, "FACTION_ERROR_MGR_ROLE"},
                                      {kAnyOtherCode, "FACTION_ERROR_MGR_MEMBER_REMOVE"}};
constexpr ResultTip kRoleTips[] = {
    {0, "FACTION_SUCCESS_MGR_MEMBER_ROLE"},          {20, "FACTION_ERROR_MGR_MEMBER_ROLE_20"},
    {23, "FACTION_ERROR_MGR_MEMBER_ROLE_23"},        {24, "FACTION_ERROR_MGR_MEMBER_ROLE_24"},
    {25, "FACTION_ERROR_MGR_MEMBER_ROLE_25"},        {26, "FACTION_ERROR_MGR_MEMBER_ROLE_26"},
    {kAnyOtherCode, "FACTION_ERROR_MGR_MEMBER_ROLE"}};

}  // namespace

bool FactionManagerMemberPage::init(Members* members, FactionRole myRole) {
    setMembers(members);
    setMyRole(myRole);
    setSize({800, 480});
    constexpr std::pair<float, std::string_view> kHeads[] = {
        {85, "9805162"}, {206, "9805163"}, {309, "9805164"}, {431, "9805165"}, {575, "9805166"}};
    for (const auto& [x, caption] : kHeads) place(picture(caption), {x, 414});
    table_ = place(Table::create({341, 225}, {638, 326}, this, true), {341, 225}, kTableTag).z(1);
    for (const ActionRow& row : kActions) {
        // Set and retract both stand at y 126, so the page starts with the set button, and
        // setMgrButton swaps in the other when a deputy is chosen.
        if (row.action == FactionAction::RetractManager) continue;
        place(button(kPanelButton, row.caption), {726, row.y}, row.tag).z(1).onPress([this, action = row.action] {
            act(action);
        });
    }
    observe(kFactionManagerEvent, &FactionManagerMemberPage::notifyCenterCallBack);
    return table_ != nullptr;
}

void FactionManagerMemberPage::onEnter() {
    ScreenLayer::onEnter();
    if (!check(members_, "the members' page has no guild to show")) return removeFromParent();
    // The map's key is also the row's key, which lets a later answer find both the record and the
    // row by one number.
    for (const auto& [key, member] : *members_) table_->insertCellAtIndex(member, key, false);
    table_->updateView();
    if (myRole_ == kFactionLeader) return;
    for (const int tag : {kSetTag, kRetractTag, kTransferTag}) {
        if (Node* button = childByTag(tag)) button->setVisible(false);
    }
}

void FactionManagerMemberPage::onSelectedCell(Table& table, FactionMgrMemCell& cell) {
    selected_ = cell.info();
    selectedKey_ = table.selectedKey();
    // For other ranks the set button is hidden; a swap would place a fresh, visible one.
    if (myRole_ == kFactionLeader) setMgrButton(selected_.role == kFactionManager);
}

void FactionManagerMemberPage::setMgrButton(bool retract) {
    const ActionRow& wanted = rowOf(retract ? FactionAction::RetractManager : FactionAction::SetManager);
    if (childByTag(wanted.tag)) return;
    if (Node* other = childByTag(retract ? kSetTag : kRetractTag)) other->removeFromParent();
    // wanted may be captured by reference because it is an element of the constexpr table
    // kActions, which lives as long as the program.
    place(button(kPanelButton, wanted.caption), {726, wanted.y}, wanted.tag).z(1).onPress([this, &wanted] {
        act(wanted.action);
    });
}

void FactionManagerMemberPage::act(FactionAction action) {
    // A key of -1 means no row is chosen; the rules then get a null target instead of an empty
    // member.
    const FactionMember* target = selectedKey_ == -1 ? nullptr : &selected_;
    if (const std::string_view refusal = factionRefusal(myRole_, action, target, player().uid); !refusal.empty()) {
        return showTipOf(refusal);
    }
    const ActionRow& row = rowOf(action);
    showConfirmDlg(row.title, row.tail, action);
}

void FactionManagerMemberPage::showConfirmDlg(std::string_view titleKey, std::string_view tailKey,
                                              FactionAction action) {
    std::function<void()> onOk;
    switch (action) {
        case FactionAction::Transfer: onOk = [this] { onConfirmTransfer(); }; break;
        case FactionAction::SetManager: onOk = [this] { onConfirmSetManager(); }; break;
        case FactionAction::RetractManager: onOk = [this] { onConfirmRetractManager(); }; break;
        case FactionAction::Remove: onOk = [this] { onConfirmRemove(); }; break;
        case FactionAction::Impeach: return;
    }
    confirm(formatText("%s %s %s", text(titleKey), withoutControls(selected_.name), text(tailKey)), std::move(onOk));
}

void FactionManagerMemberPage::onConfirmTransfer() {
    send(FactionAction::Transfer, [](int uid) { network().postFactionTransfer(uid); });
}

void FactionManagerMemberPage::onConfirmSetManager() {
    send(FactionAction::SetManager, [](int uid) { network().postFactionChangeRole(uid, kFactionManager); });
}

void FactionManagerMemberPage::onConfirmRetractManager() {
    send(FactionAction::RetractManager, [](int uid) { network().postFactionChangeRole(uid, kFactionMember); });
}

void FactionManagerMemberPage::onConfirmRemove() {
    send(FactionAction::Remove, [](int uid) { network().postFactionRemoveMember(uid); });
}

void FactionManagerMemberPage::send(FactionAction action, void (*request)(int uid)) {
    // The handlers get just a result code from the answer, and the selection may have moved by
    // then, so the key and a copy of the member wait here.
    pending_.push_back({action, selectedKey_, selected_});
    const int uid = selected_.uid;
    waitThenSend(Helper::WAITING_NORMAL, {}, [request, uid] { request(uid); });
}

void FactionManagerMemberPage::notifyCenterCallBack(const NotifyData* data) {
    if (!check(data, "a manager's notice came without its data")) return;
    const auto type = data->type<FactionEvent>();
    int result = 0;
    if (type == FactionEvent::Transferred) {
        const int* code = data->as<int>();
        if (!check(code, "a transfer's answer is unreadable")) return;
        result = *code;
    } else if (type == FactionEvent::MemberRemoved) {
        const auto* answer = data->as<Faction_Remove>();
        if (!check(answer, "a removal's answer is unreadable")) return;
        result = answer->result;
    } else if (type == FactionEvent::RoleChanged) {
        const auto* answer = data->as<Faction_Role>();
        if (!check(answer, "a change of rank's answer is unreadable")) return;
        result = answer->result;
    } else {
        check(false, "the members' page takes no such notice");
        return;
    }
    // Answers are paired with requests by order alone, so the first one in belongs to the first
    // change queued; an answer with none waiting is dropped.
    if (!check(!pending_.empty(), "a member's change was answered that was not asked")) return;
    // Copied, not bound by reference: pop_front destroys the element.
    const Change change = pending_.front();
    pending_.pop_front();
    if (type == FactionEvent::Transferred) return onRequestTransfer(change, result);
    if (type == FactionEvent::MemberRemoved) return onRequestRemove(change, result);
    onRequestRoleChange(change, result);
}

void FactionManagerMemberPage::onRequestTransfer(const Change&, int result) {
    showResultTip(result, kTransferTips);
    // The player has just given the lead away, so his rank is asked afresh and the host then opens
    // the screen that fits it.
    if (result == 0) FactionUILayerBase::askRoleAgain();
}

void FactionManagerMemberPage::onRequestRemove(const Change& change, int result) {
    showResultTip(result, kRemovalTips);
    // Code 4 gets the tip about rank and has the player's rank asked again; the record stays as it
    // was.
    if (result == 4) return FactionUILayerBase::askRoleAgain();
    if (result != 0) return;
    members_->erase(change.key);
    table_->removeCellAtIndex(change.key);
    // If another row was chosen since the request, that choice stands; if not, it is cleared so
    // that act finds no target.
    if (selectedKey_ == change.key) {
        selected_ = {};
        selectedKey_ = -1;
    }
}

// The member it was asked for changes between deputy and member, whatever the answer says of him.
void FactionManagerMemberPage::onRequestRoleChange(const Change& change, int result) {
    showResultTip(result, kRoleTips);
    if (result != 0) return;
    FactionMember changed = change.member;
    changed.role = changed.role == kFactionManager ? kFactionMember : kFactionManager;
    const auto entry = members_->find(change.key);
    // The record may have left the map since the request, so it is looked up rather than indexed,
    // which would add an empty member.
    if (check(entry != members_->end(), "the member whose rank changed has gone")) entry->second.role = changed.role;
    // selected_ is a copy, and act judges by its role, so it must follow the record.
    if (selectedKey_ == change.key) selected_.role = changed.role;
    table_->insertCellAtIndex(changed, change.key, false);
}

}  // namespace oblin
