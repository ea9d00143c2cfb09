/*
 * Shows the day's tasks with the counts of tasks and refresh props left. Requests go out when the
 * page opens, after an award and on a confirmed refresh; the answers come back as daily-task
 * events, which end the wait and fill the figures and rows. Rows are appended, so each path that
 * leads to a new list first puts an empty box in place.
 */
#include "screens/daily/DailyTasksPage.h"

#include <fmt/core.h>

#include "model/player/CPersonalInfo.h"
#include "model/tasks/DailyTaskRules.h"
#include "net/NetworkManager.h"
#include "screens/daily/EveryDayTaskLayer.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr int kDailyTasksFunction = 309;
constexpr int kResultInvalid = 3;
constexpr Color kCaptionColor{243, 229, 152};
constexpr TextStyle kCaption = rounded(17, kCaptionColor);
constexpr TextStyle kFigure = rounded(17);
constexpr ButtonLook kRefreshLook{"9901010", "9901009", "9905049"};
constexpr Size kListSize{576, 299};
constexpr Vec2 kListAt{310, 214};
constexpr float kLine = 44;

// Zero and below are written in red.
void writeFigure(engine::Label& figure, int value) {
    figure.setText(fmt::format("{}", value));
    figure.setTint(value > 0 ? kWhite : kRed);
}

}  // namespace

bool DailyTasksPage::init() {
    // The task list's, in whose middle its questions stand.
    setSize({619, 406});
    // Labels, button and list box must exist before the request goes out, because the answer
    // writes to them without testing for null.
    buildCounters();
    observe(kDailyTaskEvent, &DailyTasksPage::onDailyTaskEvent);
    newListBox();
    waitThenSend([] { network().postDailyTask_GetInfo(); });
    return true;
}

// Without the function only the figures show, bare.
void DailyTasksPage::buildCounters() {
    const bool open = player().isFunctionOpen(kDailyTasksFunction);
    remainingCaption_ =
        place(label(text("TASK_TODAY_REMANENT"), kCaption), {31, kLine}).anchor(kLeftMiddle).visible(open);
    remaining_ = place(label("", kFigure), {31 + remainingCaption_->width(), kLine}).anchor(kLeftMiddle);
    propsCaption_ =
        place(label(text("TASKUI_REFRESH_PROP_REMAINING"), kCaption), {240, kLine}).anchor(kLeftMiddle).visible(open);
    // The figure starts half the caption's width plus 62 from 240: a caption 124 wide ends at 364,
    // and the figure begins there.
    props_ = place(label("", kFigure), {240 + propsCaption_->width() / 2 + 62, kLine}).anchor(kLeftMiddle);
    refresh_ = place(button(kRefreshLook, "9805316"), {538, kLine}).visible(open).onPress([this] { askToRefresh(); });
}

void DailyTasksPage::newListBox() {
    if (list_) {
        list_->removeAllItem();
        list_->removeFromParent();
    }
    list_ = place(kit::UiListBox::createWithSize(kListSize, 0, kit::UiStyleEnum::Vertical), kListAt).z(2);
}

void DailyTasksPage::reGetEvedayTaskList() {
    // The old rows go before the answer is known, so the list stays empty if the server refuses.
    newListBox();
    waitThenSend([] { network().postDailyTask_GetInfo(); });
}

void DailyTasksPage::askToRefresh() {
    if (remainingToday_ <= 0) return showTipOf("TASKUI_NO_TIMES");
    // A question still standing keeps a second press from asking again.
    if (question_) return;
    question_ = confirm(text(refreshProps_ < 1 ? "TASKUI_IS_REFRESH_NEW" : "TASKUI_IS_REFRESH_BY_PROP"),
                        &DailyTasksPage::refresh);
}

void DailyTasksPage::refresh() {
    Helper::showWaitting(Helper::WAITING_SOON, text("TIP_SERVER_GET_DATA_WAITTING"));
    // Splits at the same count as the question's wording: 0 props mean Paid, 1 or more WithProp.
    network().postDailyTask_Refresh(refreshProps_ >= 1 ? DailyTaskRefresh::WithProp : DailyTaskRefresh::Paid);
}

void DailyTasksPage::onDailyTaskEvent(const NotifyData* data) {
    if (!data || !(data->is(DailyTaskEvent::List) || data->is(DailyTaskEvent::Refreshed))) return;
    // Before the record is looked at, so that an answer without one ends the wait too.
    stopWaiting();
    const auto* list = data->as<TodayTaskInfo>();
    if (!list) return;
    data->is(DailyTaskEvent::Refreshed) ? onRefreshTaskList(*list) : onGetEveryTaskList(*list);
}

void DailyTasksPage::onRefreshTaskList(const TodayTaskInfo& list) {
    // Only an accepted refresh empties the box; after a refused one the old rows must stay.
    if (list.result == 0) newListBox();
    onGetEveryTaskList(list);
}

void DailyTasksPage::onGetEveryTaskList(const TodayTaskInfo& list) {
    // Other refusals pass without a tip here.
    if (list.result == kResultInvalid) showTipOf("PVP_TIP_INVALID");
    // A refused list or refresh leaves rows and figures as they were.
    if (list.result != 0) return;
    remainingToday_ = list.remainingToday;
    refreshProps_ = std::max(list.refreshProps, 0);
    // It comes back only with the next page.
    if (remainingToday_ < 1) refresh_->setEnable(false);
    showRemaining();
    writeFigure(*props_, refreshProps_);
    for (const DailyTaskInfo& task : daily::listingOrder(list.tasks))
        list_->addItem(EveryDayTaskLayer::create(task, this));
}

void DailyTasksPage::showRemaining() {
    writeFigure(*remaining_, remainingToday_);
}

void DailyTasksPage::onAwardClaimed() {
    // Counts down at once, say from 5 to 4, without waiting for the server; the next accepted list
    // overwrites the figure with the server's own.
    --remainingToday_;
    showRemaining();
    reGetEvedayTaskList();
}

}  // namespace oblin
