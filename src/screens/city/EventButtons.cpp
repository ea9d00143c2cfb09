/*
 * Makes the column's buttons hidden and lets the server's notices decide which are seen. The
 * handlers for the column judge whether an event runs, show or hide its button through
 * showInColumn(), which closes the gaps, and set hints where the event has them. The last good
 * lists of benefits and funds are kept here and handed to their screens on a press. The first
 * recharge stands outside the column and has its own position, frame and states.
 */
#include "screens/city/EventButtons.h"

#include <algorithm>

#include "core/notify/Only.h"
#include "model/activity/FirstCost.h"
#include "model/activity/NewServerActivities.h"
#include "screens/city/HudWords.h"
#include "screens/common/Hints.h"
#include "screens/common/Screens.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Vec2 kColumnTop{45, 360};
constexpr float kColumnSpacing = 80;
constexpr int kNewServerEventsOver = 2;
constexpr int kVipBenefitKind = 6;
constexpr int kFrameTag = 1;

engine::Node* frameOf(Button* button) {
    return button->childByTag(kFrameTag);
}

}  // namespace

bool EventButtons::init() {
    // The map sorts by tag, so the values of HudTag, not the order of these lines, decide which
    // button stands above which.
    column_[HudTag::NewServer] = addButton("13401033", HudTag::NewServer);
    column_[HudTag::Benefits] = addButton("13401042", HudTag::Benefits);
    column_[HudTag::Funds] = addButton("13401037", HudTag::Funds);
    column_[HudTag::VipBenefits] = addButton("13401039", HudTag::VipBenefits);
    // A child of the button, so that it moves and hides along with it.
    countdown_ = place(column_[HudTag::NewServer], label("", rounded(15, kYellow).outlined()), {-40, -40})
                     .anchor(kLeftMiddle)
                     .tag(HudTag::NewServerCountdown);

    firstRecharge_ = addButton("13401036", HudTag::FirstRecharge);
    firstRecharge_->setPosition({676, 363});
    firstRecharge_->setVisible(true);
    // Its ring comes with the server's first word on it.
    frameOf(firstRecharge_)->setVisible(false);

    observe(kNewServerEvent, only(NewServerEvent::Notice, this, &EventButtons::onNewServerNotice));
    observe(kBenefitEvent, only(BenefitEvent::List, this, &EventButtons::onBenefitList));
    observe(kFundEvent, only(FundEvent::List, this, &EventButtons::onFundList));
    observe(kFirstCostEvent, only(FirstCostEvent::Status, this, &EventButtons::onFirstRechargeStatus));
    return true;
}

Button* EventButtons::addButton(std::string_view pictureName, HudTag tag) {
    // The column's top is only a starting place; resetActivityBtnPos() sets the real one when the
    // button is shown.
    Button* added = place(scaleButton(pictureName), kColumnTop, tag).hidden();
    place(added, picture("13401001"), {}, kFrameTag).z(-10);
    return added;
}

void EventButtons::onButtondown(Node* button) {
    Node* hud = parent();
    switch (button->tagAs<HudTag>()) {
        case HudTag::NewServer: openScreenOn(hud, screen::kNewServerEvents); break;
        // The same screen as for the new-server button, told apart only by the option.
        case HudTag::VipBenefits: openScreenOn(hud, screen::kNewServerEvents, {.vipBenefits = true}); break;
        case HudTag::Benefits: openScreenOn(hud, screen::kBenefits, benefits_); break;
        case HudTag::Funds: openScreenOn(hud, screen::kFunds, funds_); break;
        case HudTag::FirstRecharge: openFirstRecharge(); break;
        default: break;
    }
}

// Beside the button that opened it.
void EventButtons::openFirstRecharge() {
    constexpr Vec2 kAside{-108, -5};
    // The shift below is relative to the window's own position, so it must be applied once for
    // each opening and not again at a second press.
    if (findScreen(screen::kFirstRecharge, parent())) return;
    if (Node* shown = openScreenOn(parent(), screen::kFirstRecharge)) shown->setPosition(shown->position() + kAside);
}

void EventButtons::showInColumn(HudTag tag, bool shown) {
    // Takes only tags that init() put in the column, as at() throws for any other.
    column_.at(tag)->setVisible(shown);
    resetActivityBtnPos();
}

void EventButtons::resetActivityBtnPos() {
    // Hidden buttons take no room: two that are shown stand at y 360 and 280, whatever lies hidden
    // between them.
    Vec2 next = kColumnTop;
    for (const auto& [tag, button] : column_) {
        if (!button->isVisible()) continue;
        button->setPosition(next);
        next.y -= kColumnSpacing;
    }
}

void EventButtons::showNewServerActivitiesEffect(bool shown) {
    showHint(column_.at(HudTag::NewServer), kDotHint, shown);
}

void EventButtons::showVipBenefitEffect(bool shown) {
    showHint(column_.at(HudTag::VipBenefits), kGlowHint, shown);
}

void EventButtons::onNewServerNotice(const NewServerNotice& notice) {
    if (notice.result == kNewServerEventsOver) return;
    showInColumn(HudTag::NewServer, true);
    showInColumn(HudTag::VipBenefits, true);
    // The glow depends on the kinds in the notice alone, while the dot also needs result 0 and an
    // award in the shared info. This handler only lights them; putting them out is left to callers
    // of the two public methods.
    if (std::ranges::count(notice.kinds, kVipBenefitKind) > 0) showVipBenefitEffect(true);
    if (notice.result == 0 && !CurNewServerActivitiesInfo::getInstance()->kindsWithAward.empty()) {
        showNewServerActivitiesEffect(true);
    }

    // A negative time leaves a countdown that is already running as it is.
    if (notice.secondsLeft < 0) return;
    newServerSeconds_ = notice.secondsLeft;
    countdown_->setText(timeLeftText(notice.secondsLeft, MinuteRounding::Up));
    // The old timer goes before the new one is set, so that a repeated notice does not make the
    // time run faster.
    unschedule(&EventButtons::schedule_NewServerLeaveTime);
    schedule(&EventButtons::schedule_NewServerLeaveTime, 1);
}

void EventButtons::schedule_NewServerLeaveTime(float elapsed) {
    // Takes off the time that really passed and stops at 0. The text is rewritten only when the
    // whole seconds left are a multiple of 60: 120.4 counts as 120 and changes it, 119.4 does not.
    newServerSeconds_ = std::max(newServerSeconds_ - elapsed, 0.0);
    const int seconds = static_cast<int>(newServerSeconds_);
    if (seconds % 60 == 0) countdown_->setText(timeLeftText(seconds, MinuteRounding::Down));
}

void EventButtons::onBenefitList(const OpenListInfo& list) {
    // An event with an empty list does not count as running, even with result 0. Its button goes,
    // while the last good list stays in benefits_.
    const bool running = list.result == 0 && !list.activities.empty();
    if (running) benefits_ = list;
    showInColumn(HudTag::Benefits, running);
    showHint(column_.at(HudTag::Benefits), kGlowHint, running);
}

void EventButtons::onFundList(const FundListInfo& list) {
    const bool running = list.result == 0 && !list.funds.empty();
    if (running) funds_ = list;
    showInColumn(HudTag::Funds, running);
}

void EventButtons::onFirstRechargeStatus(const FirstCostInfo& status) {
    // A failed answer changes nothing, so the frame that init() hid also waits for the first good
    // one.
    if (status.result != 0) return;
    firstRecharge_->setVisible(status.state != kFirstCostClaimed);
    frameOf(firstRecharge_)->setVisible(true);
    // The state is one value, so at most one of the two hints is on: the glow before payment, the
    // dot while the award can be claimed.
    showHint(firstRecharge_, kGlowHint, status.state == kFirstCostNotPaid);
    showHint(firstRecharge_, kDotHint, status.state == kFirstCostClaimable);
}

}  // namespace oblin
