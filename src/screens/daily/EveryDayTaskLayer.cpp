/*
 * Builds one row of the day's list and carries its task from offer to claimed award. init fills
 * the row from the task and its table entry, then observes kDailyTaskEvent. Accepting, finishing
 * at once and claiming only send a request; the answer comes back through onDailyTaskEvent, which
 * picks what concerns this row, and a granted one changes the visible buttons through show. What
 * spans rows is kept outside them: the page holds the uids of the held and the pending task, and
 * awardRequested is shared by all rows.
 */
#include "screens/daily/EveryDayTaskLayer.h"

#include <fmt/core.h>

#include "core/SQLiteManager.h"
#include "model/city/HudTopics.h"
#include "model/goods/Decoders.h"
#include "model/player/CPersonalInfo.h"
#include "model/tasks/DailyTaskRules.h"
#include "net/NetworkManager.h"
#include "screens/common/GoTo.h"
#include "screens/daily/DailyTasksPage.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kRowSize{570, 230};
constexpr float kCentre = kRowSize.width / 2;
constexpr float kTitleLine = 203;

// The list stands a row half its width left of its middle, so its places are counted from its middle.
constexpr Vec2 at(float x, float y) {
    // Half of 570 is 285, so at(67, 203) yields {352, 203}.
    return {kCentre + x, y};
}
constexpr Color kCaptionColor{243, 229, 152};
constexpr TextStyle kCaption = rounded(17, kCaptionColor);
constexpr TextStyle kWords = rounded(17);
constexpr float kLeftColumn = 41;
constexpr float kAwardStep = 110;
constexpr float kCountBeside = 40;
constexpr float kCountGap = 4;

enum Result { kNoTimes = 2901, kAnotherHeld = 2902, kTooFewYuanbao = 1 };
constexpr ResultTip kAcceptTips[] = {{kNoTimes, "TASKUI_NO_TIMES"}};
constexpr ResultTip kFinishTips[] = {{kTooFewYuanbao, "DAILY_TASK_EEROR_1"}, {2901, "DAILY_TASK_EEROR_2901"}};

// Set by a claim and cleared by its answer, so that only an award that was asked for is shown.
bool awardRequested = false;

void hintOff() {
    // This goes out on the topic the rows themselves observe; their switch lets HintOff fall
    // through to its default.
    post(kDailyTaskEvent, NotifyData{DailyTaskEvent::HintOff, DailyTaskCompletion{0, 0}});
}

// Goods without a tip name are left out. Each other one adds its name, its count and two spaces,
// so awards of one named and one nameless good give a tip with a single entry.
std::string awardTip(const std::vector<DailyTaskAward>& awards) {
    std::string tip = text("TASKUI_GET_AWARD");
    for (const auto& [goodsId, count] : awards) {
        if (const std::optional<std::string> name = daily::tipName(goodsId))
            tip += fmt::format("{} {}  ", *name, count);
    }
    return tip;
}

}  // namespace

// On the page, for the list clips what stands in it.
DialogWidget* EveryDayTaskLayer::ask(std::string_view question, std::function<void()> onYes) {
    return DialogWidget::ask(page_, question, ButtonType::Two, {this, std::move(onYes)});
}

bool EveryDayTaskLayer::init(const DailyTaskInfo& task, DailyTasksPage* page) {
    task_ = task;
    page_ = page;
    setSize(kRowSize);
    setAnchor(kMiddle);
    place(nineSlice("9901037", {554, 39}), at(285, kTitleLine));
    place(nineSlice("9901038", {554, 158}), at(285, 99));
    const auto rowButton = [this](std::string_view caption, float x, auto action) {
        return place(button(kPanelButton, caption), at(x, kTitleLine)).hidden().onPress([this, action] {
            (this->*action)();
        });
    };
    // accept_, go_ and claim_ share one place, which works because show never makes two of them
    // visible together.
    accept_ = rowButton("98010075", 67, &EveryDayTaskLayer::accept);
    go_ = rowButton("98010073", 67, &EveryDayTaskLayer::goThere);
    finishNow_ = rowButton("9805410", 503, &EveryDayTaskLayer::askToFinish);
    claim_ = rowButton("98010077", 67, &EveryDayTaskLayer::claim);

    name_ = place(label("", kWords), at(128, kTitleLine)).anchor(kLeftMiddle);
    place(label(text("TASK_STARS"), kCaption), at(kLeftColumn, 156)).anchor(kLeftMiddle);
    const auto* explain = place(label(text("TASK_EXPLAIN"), kCaption), at(kLeftColumn, 108)).anchor(kLeftMiddle).get();

    int stars = 0;
    std::string introduce;
    // Without an entry for the id the loop does not run: the title stays empty, target_ stays 0,
    // and price_ and type_ keep their -1.
    for (const sql::Row& row : db().query("SELECT * FROM tbl_EveryDayTask_conf where ID=@TASKID", task.taskId)) {
        title_ = text("DAILY_TASK_TITLE") + row.getText("NAME") + ":" + row.getText("INTRODUCE");
        introduce = row.getText("INTRODUCE");
        stars = row.getInt("STAR");
        target_ = row.getInt("NUM");
        price_ = row.getInt("YB");
        type_ = row.getInt("TYPE");
    }
    for (int star = 0; star < stars; ++star) place(picture("9905007"), at(130 + 50.0f * star, 156)).anchor(kLeftMiddle);
    place(label(introduce, kWords), at(kLeftColumn + explain->width(), 108)).anchor(kLeftMiddle);
    // Must follow the query, which reads the title and the target that the line is made of.
    writeTitle(task.progress, task.finished);
    buildAwards(stars);

    if (task.accepted) page_->everyDayTaskDelegateSetUid(task.uid);
    // Finished is tested first, so a task that is both accepted and finished offers its claim.
    show(task.finished ? Shows::Finished : task.accepted ? Shows::Accepted : Shows::Offered);
    observe(kDailyTaskEvent, &EveryDayTaskLayer::onDailyTaskEvent);
    return true;
}

// The award is looked up by the player's level, 0 without a main hero, and by a column named after
// the stars: three stars read reward3.
void EveryDayTaskLayer::buildAwards(int stars) {
    const auto* caption = place(label(text("TASK_AWARD"), kCaption), at(kLeftColumn, 58)).anchor(kLeftMiddle).get();
    const CRoleInfo* hero = player().mainHero();
    const auto row = db().first("SELECT * FROM tbl_award_byStarts_conf where level=@MYLEVEL", hero ? hero->level : 0);
    GoodsCounts awards;
    Helper::decodeCommon(row.getText(fmt::format("reward{}", stars)), awards);
    float x = kLeftColumn + caption->width();
    for (const auto& [goodsId, count] : awards) {
        const auto* name = place(label(daily::awardName(goodsId), kWords), at(x, 58)).anchor(kLeftMiddle).get();
        // The count starts 40 past the start of the name, or 4 past its end where that is farther:
        // a name 30 wide puts it at x + 40, one 50 wide at x + 54.
        const float countAt = x + std::max(kCountBeside, name->width() + kCountGap);
        place(label(fmt::format("{}", count), kWords.colored(daily::countColor(goodsId))), at(countAt, 58))
            .anchor(kLeftMiddle);
        x += kAwardStep;
    }
}

void EveryDayTaskLayer::show(Shows state) {
    accept_->setVisible(state == Shows::Offered);
    go_->setVisible(state == Shows::Accepted);
    finishNow_->setVisible(state == Shows::Accepted);
    claim_->setVisible(state == Shows::Finished);
}

// With a target of 5, a progress of 2 puts (2/5) after the title.
void EveryDayTaskLayer::writeTitle(int progress, bool finished) {
    name_->setText(title_ + fmt::format("({}/{})", progress, target_));
    name_->setTint(finished ? kGreen : kYellow);
}

void EveryDayTaskLayer::accept() {
    network().postDailyTask_AcceptTask(task_.uid);
}

void EveryDayTaskLayer::goThere() {
    // The task list is dismissed only if goTo returns true; otherwise it stays open.
    if (goTo(shortcuts::kDailyTaskTypes, type_)) post(kTaskListDismissed);
}

void EveryDayTaskLayer::askToFinish() {
    // question_ also guards the question in onAccepted, so a row has one dialog open at a time;
    // being weak, it lets the row ask again once that dialog is gone.
    if (question_) return;
    question_ = ask(text("TASKUI_IS_FINISH_SOON", price_), [this] { network().postDailyTask_FinishSoon(task_.uid); });
}

void EveryDayTaskLayer::claim() {
    awardRequested = true;
    network().postDailyTask_GetAward(task_.uid);
}

void EveryDayTaskLayer::onDailyTaskEvent(const NotifyData* data) {
    if (!data) return;
    const auto answer = [&]() { return data->as<AcceptOrGiveUpDailyTaskInfo>(); };
    switch (data->type<DailyTaskEvent>()) {
        case DailyTaskEvent::Accepted:
            if (const auto* accepted = answer(); accepted && accepted->uid == task_.uid) onAccepted(accepted->result);
            break;
        case DailyTaskEvent::GivenUp:
            // Matched by the page's held uid, so the row of the held task handles the answer. With
            // 12 held and 15 pending, row 12 asks for 15, and row 15 becomes the held one when its
            // own Accepted answer arrives.
            if (const auto* given = answer(); given && task_.uid == page_->everyDayTaskDelegateGetUid()) {
                onGivenUp(given->result);
            }
            break;
        case DailyTaskEvent::FinishedAtOnce:
            if (const auto* finished = answer(); finished && finished->uid == task_.uid) {
                onFinishedAtOnce(finished->result);
            }
            break;
        case DailyTaskEvent::Awarded:
            if (const auto* award = data->as<DailyTaskAwardInfo>();
                award && award->uid == task_.uid && awardRequested && award->result == 0) {
                onAwarded(*award);
            }
            break;
        default: break;
    }
}

void EveryDayTaskLayer::onAccepted(int result) {
    if (showResultTip(result, kAcceptTips)) return;
    if (result == kAnotherHeld) {
        if (question_) return;
        // The held task is given up first; its answer takes this one.
        question_ = ask(text("TASKUI_IS_ACCEPT_NEW_TASK"), [this] {
            network().postDailyTask_Giveup(page_->everyDayTaskDelegateGetUid());
            // Nothing is taken yet: this only names the task that onGivenUp asks for when the held
            // one has been let go.
            page_->setPendingUid(task_.uid);
            hintOff();
        });
    } else if (result == 0) {
        page_->everyDayTaskDelegateSetUid(task_.uid);
        show(Shows::Accepted);
    }
}

void EveryDayTaskLayer::onGivenUp(int result) {
    // The held task was not given up, so the pending one is forgotten and not asked for.
    if (result != 0) return page_->setPendingUid(DailyTasksPage::kNoTask);
    // The page's held uid changes later, in onAccepted of the pending task's row.
    network().postDailyTask_AcceptTask(page_->pendingUid());
    show(Shows::Offered);
    writeTitle(0, false);
}

void EveryDayTaskLayer::onFinishedAtOnce(int result) {
    // Any nonzero result, with a tip or without, leaves the row as it was.
    if (showResultTip(result, kFinishTips) || result != 0) return;
    // The counter jumps to its full value, such as (5/5).
    writeTitle(target_, true);
    show(Shows::Finished);
}

void EveryDayTaskLayer::onAwarded(const DailyTaskAwardInfo& award) {
    hintOff();
    Helper::showTip(awardTip(award.awards));
    show(Shows::Nothing);
    awardRequested = false;
    // Kept last: the page then asks for the list again and replaces its rows, so nothing here
    // should touch this row afterwards.
    page_->onAwardClaimed();
}

}  // namespace oblin
