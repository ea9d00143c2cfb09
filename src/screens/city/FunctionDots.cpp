/*
 * Turns answers and pushes into dots on the function buttons. Its observers reduce a message to
 * shown or not, and showDot() looks the button up at that moment, so one made after init() is
 * found too. Several awards share a single dot, so markAward() keeps the set of those waiting in
 * CurAwardInfo and decides from the whole set.
 */
#include "screens/city/FunctionDots.h"

#include "core/notify/Only.h"
#include "model/activity/ActivitySchedule.h"
#include "model/activity/CurActivityInfo.h"
#include "model/awards/AwardCentre.h"
#include "model/city/HudTopics.h"
#include "model/mail/Mailbox.h"
#include "model/reputation/XianZhiInfo.h"
#include "model/tasks/DailyTasks.h"
#include "screens/city/FunctionButtons.h"
#include "screens/common/Hints.h"
#include "ui/widgets/Button.h"

namespace oblin {

bool FunctionDots::init(const FunctionButtons* buttons) {
    // Kept as a plain pointer and used at each later message, so the buttons must outlive these
    // observers.
    buttons_ = buttons;
    observeAwards();
    observe(kActivityStateChanged, [this] { showActivityEffect(CurActivityInfo::getInstance()->running.any()); });
    observe(kNewMailFlag, [this](const int* flag) {
        // Only 0 and 1 are understood; another value, or no flag, leaves the dot as it is.
        if (flag && (*flag == 0 || *flag == 1)) showEmailEffect(*flag == 1);
    });
    observe(kDailyTaskEvent, only(DailyTaskEvent::Completion, [this](const DailyTaskCompletion& completion) {
                // This message can only light the dot. Putting it out is left to HintOff below, so
                // a completion in another state changes nothing.
                if (completion.result == 0 && completion.state == 0) showDoneTaskEffect(true);
            }));
    observe(kDailyTaskEvent, only(DailyTaskEvent::HintOff, [this](const DailyTaskCompletion& completion) {
                if (completion.result == 0) showDoneTaskEffect(false);
            }));
    // Unlike the mail flag, every value other than 1 puts this dot out.
    observe(kScheduleEvent,
            only(ScheduleEvent::Hint, [this](const int& flag) { showDot(func::kSchedule, flag == 1); }));
    return true;
}

// In each of these answers, 0 says that the award waits.
void FunctionDots::observeAwards() {
    observe(kAwardEvent, only(AwardEvent::LoginState, [this](const LoginAwardState& state) {
                markAward(WaitingAward::Login, state.taken == 0);
            }));
    observe(kAwardEvent, only(AwardEvent::ArenaState, [this](const ArenaDayAwardState& state) {
                markAward(WaitingAward::ArenaDay, state.taken == 0);
            }));
    observe(kAwardEvent,
            only(AwardEvent::LuckyState, [this](const int& result) { markAward(WaitingAward::Lucky, result == 0); }));
    observe(kReputationEvent, only(ReputationEvent::Position, [this](const XianZhiInfo& rank) {
                // Both must be 0, so a failed answer counts as no salary waiting.
                markAward(WaitingAward::Salary, rank.result == 0 && rank.count == 0);
            }));
    // Lights the dot without entering an award in the set, so markAward() does not know of it.
    observe(kAwardWaiting, [this] { showAwardEffect(true); });

    // A granted claim collects its award, whether the award centre is still open or not.
    const auto collected = [this](WaitingAward award) {
        // The inner observer keeps its own copy of the award, because the argument of the outer
        // call is gone when a message arrives.
        return [this, award](const AwardClaim& claim) {
            if (claim.result == 0) markAward(award, false);
        };
    };
    // This claim brings a bare result and not an AwardClaim, so it cannot use the shared observer.
    observe(kAwardEvent, only(AwardEvent::LoginClaimed, [this](const int& result) {
                if (result == 0) markAward(WaitingAward::Login, false);
            }));
    observe(kAwardEvent, only(AwardEvent::ArenaClaimed, collected(WaitingAward::ArenaDay)));
    observe(kAwardEvent, only(AwardEvent::LuckyClaimed, collected(WaitingAward::Lucky)));
    observe(kReputationEvent, only(ReputationEvent::SalaryClaimed, [this](const XianZhiInfo& salary) {
                if (salary.result == 0) markAward(WaitingAward::Salary, false);
            }));
}

void FunctionDots::markAward(WaitingAward award, bool waiting) {
    auto& marker = CurAwardInfo::getInstance()->waiting;
    // The old mark has to be read before set() overwrites it.
    const bool collected = marker.has(award) && !waiting;
    marker.set(award, waiting);
    // With Login and Lucky waiting, collecting Login leaves the dot on; collecting Lucky then
    // empties the set and puts it out. An award that was not marked changes nothing when it is
    // reported as not waiting, so it cannot put out a dot lit by kAwardWaiting.
    if (waiting || (collected && !marker.any())) showAwardEffect(waiting);
}

void FunctionDots::showAwardEffect(bool shown) {
    showDot(func::kAwards, shown);
}

void FunctionDots::showActivityEffect(bool shown) {
    showDot(func::kActivities, shown);
}

void FunctionDots::showEmailEffect(bool shown) {
    showDot(func::kMail, shown);
}

void FunctionDots::showDoneTaskEffect(bool shown) {
    showDot(func::kTasks, shown);
}

void FunctionDots::showDot(int functionId, bool shown) {
    // The button is null for a function that has none yet, and is handed on as it is.
    showHint(buttons_->buttonOf(functionId), kDotHint, shown);
}

}  // namespace oblin
