/*
 * Carries the player's dealings with tasks from a wish to the server and back to the screen. A
 * wanted step becomes a request behind a waiting mark; the answer arrives as a topic, takes the
 * mark away, and shows a tip or a banner. After a success the townspeople's tasks are filed anew
 * before the change is announced. The selected task id links the two ends: it is set when the talk
 * board opens and read again when a hand-in succeeds. The static functions need no instance and
 * work on whatever scene is running.
 */
#include "world/city/CityTasks.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Stage.h"
#include "model/city/CityTopics.h"
#include "model/goods/GoodsId.h"
#include "model/player/CPersonalInfo.h"
#include "model/tasks/CTaskInfos.h"
#include "net/commands/TaskCommands.h"
#include "ui/Layout.h"
#include "world/city/Townspeople.h"

namespace oblin {
namespace {

// Accepting and handing in wait under the same tag, so finishTaskRequest can end either wait.
constexpr enumWaitingTag kTaskWait{10012};
constexpr int kRefused = 17;
constexpr int kBagFull = 18;
constexpr ResultTip kTaskTips[] = {{kRefused, "TASKUI_TASK_FAIL"}, {kBagFull, "BAG_TIP_ISFULL"}};
constexpr int kPlainAward = 0;

// The tag ties the parts together: showTaskStateAni sets it, isAnnouncing looks for it, and
// release removes by it.
struct Banner {
    Frames frames;
    int tag;
    // Takes an earlier one of its kind away.
    void (*release)();
};
constexpr int kAcceptedTag = 10001;
constexpr int kCompletedTag = 100002;
constexpr Banner kAcceptedBanner{{"tb_900162", "900162", 0, 6}, kAcceptedTag, &CityTasks::releaseAcceptTaskAni};
constexpr Banner kCompletedBanner{{"tb_900163", "900163", 0, 6}, kCompletedTag, &CityTasks::releaseCompleteTaskAni};

// Most pressing first.
constexpr std::pair<TaskKind, std::vector<int> NPCStruct::*> kTalkTopics[] = {
    {TaskKind::HandIn, &NPCStruct::tasksToHandIn},
    {TaskKind::InProgress, &NPCStruct::acceptedTasks},
    {TaskKind::Offered, &NPCStruct::offeredTasks},
};

void removeFromScene(int tag) {
    if (engine::Node* scene = engine::Stage::instance().runningScene()) scene->removeChildByTag(tag);
}

// Releasing first keeps one banner of a kind on the scene when two answers come close together.
// The banner removes itself a second after its frames have played.
void showTaskStateAni(const Banner& banner) {
    banner.release();
    place(engine::Stage::instance().runningScene(), picture("9901010"), {400, 350}, banner.tag)
        .z(100)
        .run(act::sequence({playFrames(banner.frames), act::delay(1), act::removeSelf()}));
}

bool onScene(int tag) {
    const engine::Node* scene = engine::Stage::instance().runningScene();
    return scene && scene->childByTag(tag);
}

void flyAwards(const CTaskInfo& task) {
    std::vector<GoodsFly> goods{{currency::kCoin, task.coinAward},
                                {currency::kExperience, task.experienceAward},
                                {currency::kYuanbao, task.yuanbaoAward},
                                {currency::kYueli, task.yueliAward}};
    // Goods filed under any other key of the awards do not fly.
    if (const auto items = task.awards.find(kPlainAward); items != task.awards.end()) {
        for (const auto& [goodsId, count] : items->second.goods) goods.push_back({goodsId, count});
    }
    // With 50 coins, no experience and two of one item, just the coins and the item are left to
    // fly.
    std::erase_if(goods, [](const GoodsFly& award) { return award.count <= 0; });
    Helper::flyText(goods);
}

// The townspeople take in the tasks first, because kTasksChanged sets off
// Townspeople::changeNPCheadIcon, whose marks depend on them.
void showChangedTasks() {
    CityTasks::refreshNPCAndTask();
    post(kTaskShortcutOutdated);
    post(kTasksChanged);
}

// A null state counts as a failure and brings no tip.
bool succeeded(const NetworkState* state) {
    if (state) showResultTip(state->code, kTaskTips);
    return state && state->ok();
}

// Of accepting and handing in, for which the player, and perhaps the guide, wait.
bool finishTaskRequest(const NetworkState* state) {
    // The guide moves on and the wait ends before the outcome is looked at, so a refusal does not
    // keep the player behind the waiting mark.
    if (CNewGuideIDList::getInstance()->lastProgress == kGuideWait) globals().pushOnNewComerGuide(kGuideAdvance);
    Helper::hideWaitingByTag(kTaskWait);
    return succeeded(state);
}

}  // namespace

bool CityTasks::init() {
    observe(kTaskStepWanted, &CityTasks::acceptTaskCallback);
    observe(kTaskAccepted, &CityTasks::onAcceptTaskCompleted);
    observe(kTaskDelivered, &CityTasks::onDeliverCompleted);
    observe(kTaskCompleted, &CityTasks::onPushCompleteTaskResp);
    observe(kTaskGivenUp, &CityTasks::onGiveUpCompleted);
    observe(kTaskStatusPushed, &CityTasks::onPushCompletedUpdateTaskstResp);
    observe(kTasksChanged, Townspeople::changeNPCheadIcon);
    observe(kNpcTasksOutdated, &CityTasks::refreshNPCAndTask);
    return true;
}

void CityTasks::refreshNPCAndTask() {
    Townspeople::refreshTaskOfNPC();
}

void CityTasks::releaseAcceptTaskAni() {
    removeFromScene(kAcceptedTag);
}

void CityTasks::releaseCompleteTaskAni() {
    removeFromScene(kCompletedTag);
}

// The first list with anything in it wins. With task 7 to hand in and 8 and 9 offered, 7 is
// selected; with the offers alone it is 9, the last. When all the lists are empty, the talk state
// stays 0 and the former selection remains.
void CityTasks::showTaskUILayer() {
    int talkState = 0;
    for (const auto& [kind, list] : kTalkTopics) {
        const std::vector<int>& tasks = player().currentNpc.*list;
        if (tasks.empty()) continue;
        talkState = static_cast<int>(kind);
        player().selectedTaskId = tasks.back();
        break;
    }
    post(kCityHudEvent, NotifyData{CityHudEvent::OpenNpcTalk, talkState});
}

// PopUpQueue asks this before it opens a window, so windows also wait for goods that are still
// flying.
bool CityTasks::isAnnouncing() {
    return onScene(kAcceptedBanner.tag) || onScene(kCompletedBanner.tag) || onScene(Helper::kFlyingGoodsTag);
}

void CityTasks::acceptTaskCallback(const TaskKind* step) {
    if (!step || *step == TaskKind::Locked) return;
    // No request goes out for a task in progress, so this returns before a waiting mark is shown
    // that no answer would take away.
    if (*step == TaskKind::InProgress) return post(kTaskShortcutWanted, TaskKind::InProgress);
    Helper::showWaitingByTag(kTaskWait);
    if (*step == TaskKind::HandIn) {
        TaskCommands::postDeliverTaskProtocol();
    } else {
        TaskCommands::postAcceptTaskProtocol();
    }
}

void CityTasks::onAcceptTaskCompleted(const NetworkState* state) {
    if (!finishTaskRequest(state)) return;
    showTaskStateAni(kAcceptedBanner);
    showChangedTasks();
    Townspeople::markTaskGoals();
}

void CityTasks::onDeliverCompleted(const NetworkState* state) {
    // A refusal means that client and server differ about the tasks.
    if (state && state->code == kRefused) TaskCommands::postTaskInfoProtocol();
    if (!finishTaskRequest(state)) return;
    // The task leaves the completed ones before showChangedTasks files them anew. If the id is not
    // among them, the handle is empty: no awards fly, but the banner and the refresh still follow.
    const auto done = CTaskInfos::getInstance()->tasks(TaskStatus::Completed).extract(player().selectedTaskId);
    if (done) flyAwards(done.mapped());
    showTaskStateAni(kCompletedBanner);
    showChangedTasks();
}

void CityTasks::onPushCompleteTaskResp(const NetworkState* state) {
    if (succeeded(state)) showChangedTasks();
}

void CityTasks::onGiveUpCompleted(const NetworkState* state) {
    // Unlike the answers that go through succeeded, a failure here passes without a tip.
    if (state && state->ok()) post(kTasksChanged);
}

void CityTasks::onPushCompletedUpdateTaskstResp(const NetworkState* state) {
    if (state && state->ok()) showChangedTasks();
}

}  // namespace oblin
