/*
 * Shows two tabs, one at a time: the duties with their wheel, and the daily guide. A tab's node is
 * built when first chosen and then stays a child, so later switches change visibility and the
 * button states. The rows inside the tabs reach the window through schedule events. Closing takes
 * effect at once, while opening an activity first asks for fight values and closes the window when
 * their answer lets the hero enter.
 */
#include "screens/activity/ActivtyScheduleMainLayer.h"

#include "engine/scene/Stage.h"
#include "model/activity/ActivitySchedule.h"
#include "model/player/PlayerTopics.h"
#include "screens/activity/ActivtyScheduleLayer.h"
#include "screens/activity/GuideEverydayLayer.h"
#include "screens/common/Screens.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr ButtonLook kTab{"9901030", "9901031"};
constexpr Vec2 kTabLift{0, 15};
// An award tip of the award screens, which would stand over the tabs.
constexpr int kAwardTipTag = 119;

void dropAwardTip() {
    if (engine::Scene* scene = engine::Stage::instance().runningScene()) {
        if (engine::Node* tip = scene->childByTag(kAwardTipTag)) tip->removeFromParent();
    }
}

}  // namespace

bool ActivtyScheduleMainLayer::init(int tab) {
    setSize({800, 480});
    place(nineSlice("9905028", {800, 480}), {400, 255});
    scheduleButton_ = place(button(kTab, "14301001"), {76, 463}).onPress([this] { showTab(true); });
    guideButton_ = place(button(kTab, "14301002"), {175, 463}).onPress([this] { showTab(false); });
    // The tip is a child of the running scene, not of this window, so removing the window alone
    // would leave it standing.
    place(button(kCloseButton), {770, 471}).onPress([this] {
        dropAwardTip();
        close();
    });
    observe(kScheduleEvent, &ActivtyScheduleMainLayer::onScheduleEvent);
    observe(kFightAttributesAnswered, [this] {
        if (fightValues_.enter()) close();
    });
    // With any other value neither tab is built until one of the two buttons is pressed.
    if (tab == ScheduleArgs::kDuties || tab == ScheduleArgs::kDailyGuide) showTab(tab == ScheduleArgs::kDuties);
    return true;
}

// Each tab is made the first time it is chosen, and only hidden after.
void ActivtyScheduleMainLayer::showTab(bool schedule) {
    dropAwardTip();
    // A reference to the member itself, so the assignment below is what remembers the new tab and
    // keeps it from being built twice.
    engine::Node*& shown = schedule ? schedule_ : guide_;
    if (!shown) {
        const engine::Ref<engine::Node> tab =
            schedule ? engine::Ref<engine::Node>(ActivtyScheduleLayer::create()) : GuideEverydayLayer::create();
        shown = place(tab, kTabLift);
    }
    if (schedule_) schedule_->setVisible(schedule);
    if (guide_) guide_->setVisible(!schedule);
    (schedule ? scheduleButton_ : guideButton_)->setSelect();
    (schedule ? guideButton_ : scheduleButton_)->setUnselect();
}

void ActivtyScheduleMainLayer::onScheduleEvent(const NotifyData* data) {
    if (!data) return;
    if (data->is(ScheduleEvent::Close)) {
        close();
    } else if (data->is(ScheduleEvent::OpenActivity)) {
        // An event that carries no int is ignored. Otherwise the answer arrives at the second
        // observer set up in init.
        if (const int* activity = data->as<int>()) fightValues_.ask(*activity);
    }
}

void ActivtyScheduleMainLayer::close() {
    removeAllChildren();
    removeFromParent();
}

}  // namespace oblin
