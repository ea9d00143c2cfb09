// The applications to the player's guild, and the button that admits the chosen applicant.
#pragma once

#include <deque>

#include "screens/guild/FactionApplicantCell.h"
#include "ui/Screen.h"

namespace oblin {

class FactionManagerApplicantPage : public ScreenLayer,
                                    ExtendTableViewDelegate<FactionApplicant, FactionApplicantCell> {
public:
    using Table = ExtendTableView<FactionApplicant, FactionApplicantCell>;
    using Applicants = std::map<int, FactionApplicant>;
    using Members = std::map<int, FactionMember>;

    // Both maps belong to the host's record of the guild, which outlives the page.
    bool init(Applicants* applicants, Members* members);

    void setApplicants(Applicants* applicants) { applicants_ = applicants; }
    void setMembers(Members* members) { members_ = members; }
    void onClickAgree();
    Table& applicants() const { return *table_; }

private:
    struct Audit {
        int key;
        FactionApplicant applicant;
    };

    void onEnter() override;
    void onSelectedCell(Table& table, FactionApplicantCell& cell) override;
    void notifyCenterCallBack(const NotifyData* data);
    void onRequestAudit(const Faction_Audit& answer);
    void removeApplicant(int key);

    Applicants* applicants_ = nullptr;
    Members* members_ = nullptr;
    Table* table_ = nullptr;
    FactionApplicant selected_;
    int selectedKey_ = -1;
    std::deque<Audit> pending_;
};

}  // namespace oblin
