/*
 * Sends the requests for the daily tasks and posts the parsed answers on kDailyTaskEvent, keeping
 * nothing itself. Listing and refreshing share postList, since both bring the whole list;
 * accepting, finishing at once and giving up share postAnswer, which passes on the result and the
 * task's uid. Unreadable replies are dropped without an event, except for the completion state,
 * which is always posted.
 */
#include "net/commands/DailyTaskCommands.h"

#include "net/Command.h"
#include "net/commands/AwardReaders.h"

namespace oblin {
namespace {

enum Command {
    kList = 2900,
    kAccept = 2901,
    kFinishAtOnce = 2902,
    kRefresh = 2903,
    kGiveUp = 2904,
    kAward = 2905,
    kCompletion = 2907,
};

void postList(const Reply& reply, DailyTaskEvent event) {
    if (!reply.readable()) return;
    // The event is captured because "D" is read only for a plain list. After a refresh every task
    // counts as unfinished, whatever the entry holds.
    const auto readTask = [event](const Fields& entry) {
        // A missing flag falls back to 1 and so means no: "A" of 0 gives accepted, while 1 or no
        // "A" gives not accepted.
        const auto isSet = [&](std::string_view flag) { return entry.strictInt(flag, 1) == 0; };  // 0 means yes
        return DailyTaskInfo{.uid = entry.strictInt("UN"),
                             .taskId = entry.strictInt("ID"),
                             .accepted = isSet("A"),
                             .progress = entry.strictInt("N"),
                             .finished = event == DailyTaskEvent::List && isSet("D")};
    };
    post(kDailyTaskEvent, {event, TodayTaskInfo{reply.getIntField("RES"), reply.getIntField("LF"),
                                                reply.getIntField("RF"), readList(reply, "TL", readTask)}});
}

// The uid comes from the reply, so a listener can tell which task was meant even with several
// requests under way.
void postAnswer(const Reply& reply, DailyTaskEvent event) {
    if (!reply.readable()) return;
    post(kDailyTaskEvent, {event, AcceptOrGiveUpDailyTaskInfo{reply.getIntField("RES"), reply.getIntField("UN")}});
}

}  // namespace

void DailyTaskCommands::postDailyTask_GetInfo() {
    postProtocol(kList, {}, onDailyTask_GetInfo);
}

void DailyTaskCommands::onDailyTask_GetInfo(const Reply& reply) {
    postList(reply, DailyTaskEvent::List);
}

void DailyTaskCommands::postDailyTask_AcceptTask(int uid) {
    postAndWait(kAccept, {{"UN", uid}}, onDailyTask_AcceptTask);
}

void DailyTaskCommands::onDailyTask_AcceptTask(const Reply& reply) {
    // Has to come before postAnswer, which returns early on an unreadable reply; the waiting layer
    // closes in either case.
    NetworkDelegate::current().hideWaiting();
    postAnswer(reply, DailyTaskEvent::Accepted);
}

void DailyTaskCommands::postDailyTask_FinishSoon(int uid) {
    postProtocol(kFinishAtOnce, {{"UN", uid}}, onDailyTask_FinishSoon);
}

void DailyTaskCommands::onDailyTask_FinishSoon(const Reply& reply) {
    postAnswer(reply, DailyTaskEvent::FinishedAtOnce);
}

void DailyTaskCommands::postDailyTask_Refresh(DailyTaskRefresh kind) {
    // The enum's numeric value is what the server receives, so renumbering DailyTaskRefresh would
    // change the request.
    postProtocol(kRefresh, {{"T", static_cast<int>(kind)}}, onDailyTask_Refresh);
}

void DailyTaskCommands::onDailyTask_Refresh(const Reply& reply) {
    postList(reply, DailyTaskEvent::Refreshed);
}

void DailyTaskCommands::postDailyTask_Giveup(int uid) {
    postProtocol(kGiveUp, {{"UN", uid}}, onDailyTask_Giveup);
}

void DailyTaskCommands::onDailyTask_Giveup(const Reply& reply) {
    postAnswer(reply, DailyTaskEvent::GivenUp);
}

void DailyTaskCommands::postDailyTask_GetAward(int uid) {
    postProtocol(kAward, {{"UN", uid}}, onDailyTask_GetAward);
}

void DailyTaskCommands::onDailyTask_GetAward(const Reply& reply) {
    if (!reply.readable()) return;
    const DailyTaskAwardInfo award{reply.getIntField("RES"), reply.getIntField("UN"), readGoods(reply, "A")};
    post(kDailyTaskEvent, {DailyTaskEvent::Awarded, award});
}

void DailyTaskCommands::postGetUpdateDailyTaskCompleted() {
    // Asks once for what the push delivers unasked; both end in the same handler, so listeners
    // cannot tell them apart.
    postProtocol(kCompletion, {}, onPushUpdateDailyTaskCompleted);
}

void DailyTaskCommands::setPushUpdateDailyTaskCompleted() {
    registerPush(kCompletion, onPushUpdateDailyTaskCompleted);
}

void DailyTaskCommands::onPushUpdateDailyTaskCompleted(const Reply& reply) {
    DailyTaskCompletion completion{.result = intOr(reply, "RES", -1)};
    // The state is read only on success. After a failure, or with RES missing and the result at
    // -1, it keeps its initial value, and the event is posted all the same.
    if (completion.result == 0) completion.state = reply.getIntField("S");
    post(kDailyTaskEvent, {DailyTaskEvent::Completion, completion});
}

}  // namespace oblin
