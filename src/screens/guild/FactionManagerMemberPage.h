// The members as their officers see them: the leader hands on the lead, appoints and demotes deputies and removes
// members; a deputy only removes those below him. Each action asks first.
#pragma once

#include <deque>

#include "model/guild/FactionRules.h"
#include "screens/guild/FactionMgrMemCell.h"
#include "ui/Screen.h"

namespace oblin {

class FactionManagerMemberPage : public ScreenLayer, ExtendTableViewDelegate<FactionMember, FactionMgrMemCell> {
public:
    using Table = ExtendTableView<FactionMember, FactionMgrMemCell>;
    using Members = std::map<int, FactionMember>;
    enum Tag { kTransferTag = 0, kSetTag = 1, kRetractTag = 2, kRemoveTag = 3, kTableTag = 4 };

    // The map belongs to the host's record of the guild, which outlives the page.
    bool init(Members* members, FactionRole myRole);

    void setMembers(Members* members) { members_ = members; }
    void setMyRole(FactionRole role) { myRole_ = role; }
    void act(FactionAction action);
    Table& members() const { return *table_; }

private:
    struct Change {
        FactionAction action;
        int key;
        FactionMember member;
    };

    void onEnter() override;
    void onSelectedCell(Table& table, FactionMgrMemCell& cell) override;
    // The set and retract buttons take turns in one place.
    void setMgrButton(bool retract);
    // "Title name tail", and on OK the action's own step.
    void showConfirmDlg(std::string_view titleKey, std::string_view tailKey, FactionAction action);
    void onConfirmTransfer();
    void onConfirmSetManager();
    void onConfirmRetractManager();
    void onConfirmRemove();
    void send(FactionAction action, void (*request)(int uid));

    void notifyCenterCallBack(const NotifyData* data);
    void onRequestTransfer(const Change& change, int result);
    void onRequestRemove(const Change& change, int result);
    void onRequestRoleChange(const Change& change, int result);

    Members* members_ = nullptr;
    FactionRole myRole_ = kNoFaction;
    Table* table_ = nullptr;
    FactionMember selected_;
    int selectedKey_ = -1;
    std::deque<Change> pending_;
};

}  // namespace oblin
