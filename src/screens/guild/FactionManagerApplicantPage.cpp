/*
 * Lists the guild's applicants and lets the player approve the selected one. Each approval is
 * queued in pending_ with its row key, and onRequestAudit pairs the oldest entry with the next
 * answer, so answers have to come in the order of the requests. The outcome table then decides
 * whether the row stays and whether the role is asked for again. Changes go straight into the maps
 * passed to init, which must outlive the page.
 */
#include "screens/guild/FactionManagerApplicantPage.h"

#include "base/Log.h"
#include "model/guild/FactionRules.h"
#include "model/guild/FactionScreens.h"
#include "net/NetworkManager.h"
#include "screens/guild/FactionUILayerBase.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr int kApprove = 1;
constexpr FactionRole kNewcomer = kFactionMember;

// What follows the tip: the row stays, stays while the player's role is asked for again, or goes.
enum class Then { Keep, KeepAndAskRole, Remove };
struct AuditOutcome {
    int code;
    std::string_view tip;
    Then then;
};
// Codes may have gaps, so rows are found by code and not by position. A code without a row, such
// as 3, takes the general path in onRequestAudit.
constexpr AuditOutcome kOutcomes[] = {
    {0, "FACTION_SUCCESS_MGR_APPLICANT_AUDIT", Then::Remove},
    {1, "FACTION_ERROR_MGR_APPLICANT_1", Then::KeepAndAskRole},
    {2, "FACTION_ERROR_MGR_APPLICANT_2", Then::Keep},
    {4, "FACTION_ERROR_MGR_ROLE", Then::KeepAndAskRole},
    {6, "FACTION_ERROR_MGR_APPLICANT_6", Then::Remove},
    {11, "FACTION_ERROR_MGR_APPLICANT_11", Then::Remove},
};

}  // namespace

bool FactionManagerApplicantPage::init(Applicants* applicants, Members* members) {
    setApplicants(applicants);
    setMembers(members);
    setSize({800, 480});
    constexpr std::pair<float, std::string_view> kHeads[] = {
        {85, "9805162"}, {243, "9805164"}, {394, "9805213"}, {575, "9805212"}};
    for (const auto& [x, caption] : kHeads) place(picture(caption), {x, 414});
    place(button(kPanelButton, "9805173"), {726, 82}, 0).z(1).onPress([this] { onClickAgree(); });
    table_ = place(Table::create({341, 225}, {638, 326}, this, true), {341, 225}, 1).z(1);
    observe(kFactionManagerEvent, &FactionManagerApplicantPage::notifyCenterCallBack);
    // onEnter and removeApplicant use table_ untested, so a missing table has to fail init.
    return table_ != nullptr;
}

void FactionManagerApplicantPage::onEnter() {
    ScreenLayer::onEnter();
    if (!check(applicants_ && members_, "the applicants' page has no guild to show")) return removeFromParent();
    // The row key is the map's key, which lets removeApplicant use one key for both the map and
    // the table.
    for (const auto& [uid, applicant] : *applicants_) table_->insertCellAtIndex(applicant, uid, false);
    table_->updateView();
}

void FactionManagerApplicantPage::onSelectedCell(Table& table, FactionApplicantCell& cell) {
    selected_ = cell.info();
    selectedKey_ = table.selectedKey();
}

void FactionManagerApplicantPage::onClickAgree() {
    // -1 in either field means that nothing is selected, the state removeApplicant restores.
    if (selected_.uid == -1 || selectedKey_ == -1) return showTipOf("FACTION_ERROR_MGR_NOSELECT");
    // The entry holds its own applicant and key, so selecting another row before the answer comes
    // does not change whom it applies to.
    pending_.push_back({selectedKey_, selected_});
    waitThenSend(Helper::WAITING_NORMAL, {},
                 [this] { network().postFactionAuditAppliction(pending_.back().applicant.uid, kApprove); });
}

void FactionManagerApplicantPage::notifyCenterCallBack(const NotifyData* data) {
    if (!check(data && data->is(FactionEvent::Audited), "the applicants' page takes no such notice")) return;
    readRecord<Faction_Audit>(*data, "an audit's answer is unreadable",
                              [this](const Faction_Audit& record) { onRequestAudit(record); });
}

// Each answer is applied to the applicant it was asked for.
void FactionManagerApplicantPage::onRequestAudit(const Faction_Audit& answer) {
    if (!check(!pending_.empty(), "an audit was answered that was not asked")) return;
    // Copied before the pop, as the key and the applicant are needed further down.
    const Audit audit = pending_.front();
    pending_.pop_front();
    const auto* outcome = std::ranges::find(kOutcomes, answer.result, &AuditOutcome::code);
    if (outcome == std::end(kOutcomes)) {
        // The number is shown with the general tip because the table has no text for it, and the
        // row is dropped.
        Helper::showTip(formatText("%s:%d", text("FACTION_ERROR_MGR_APPLICANT"), answer.result));
        return removeApplicant(audit.key);
    }
    showTipOf(outcome->tip);
    // The answer is used only for its result, so the new member's row is built here from the
    // application: no contribution yet, offline, and last seen one hour ago.
    if (answer.result == 0) {
        const FactionApplicant& joined = audit.applicant;
        (*members_)[keyBelow(*members_)] = {.uid = joined.uid,
                                            .name = joined.name,
                                            .role = kNewcomer,
                                            .level = joined.level,
                                            .contribution = 0,
                                            .lastSeen = formatText("%d%s", 1, text("FACTION_MEMBER_HOUR")),
                                            .online = false};
    }
    if (outcome->then == Then::Remove) return removeApplicant(audit.key);
    if (outcome->then == Then::KeepAndAskRole) {
        FactionUILayerBase::askRoleAgain();
    }
}

// The selection is cleared only if it is the row that goes. If applicant 5 was approved and 9
// selected since, the answer for 5 leaves 9 selected.
void FactionManagerApplicantPage::removeApplicant(int key) {
    applicants_->erase(key);
    table_->removeCellAtIndex(key);
    if (selectedKey_ == key) {
        selected_ = {};
        selectedKey_ = -1;
    }
}

}  // namespace oblin
