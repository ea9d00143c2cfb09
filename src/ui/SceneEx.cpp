#include "ui/SceneEx.h"

#include "core/Ladder.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "ui/layout/Requests.h"
#include "ui/widgets/CRollingBoard.h"

namespace oblin {
namespace {

struct ChatRecorder : Singleton<ChatRecorder> {
    static void record(const NotifyData* event) {
        const ChatMsg* message = event && event->is(ChatEvent::Message) ? event->as<ChatMsg>() : nullptr;
        if (message && !message->text.empty()) SceneEx::addChatMsg(*message);
    }

    Subscriptions subscriptions;
};

}  // namespace

SceneEx::SceneEx() {
    observe(kConnectionFailed, [] { showTipOf("TIP_ERROR_CONNECTION"); });
    if (g_iFlag++ == 0) ChatRecorder::getInstance()->subscriptions.observe(kChatHistoryEvent, &ChatRecorder::record);
    whenDisposed([] {
        if (--g_iFlag > 0) return;
        ChatRecorder::releaseInstance();
        releaseChatMsgs();
    });
}

void SceneEx::iniExt() {
    const auto board = CRollingBoard::create();
    addChild(board, ladder::kMarquee)->setPosition({0, -marqueeDrop()});
    board->scheduleToRolling();
}

void SceneEx::addChatMsg(const ChatMsg& message) {
    ChatMsg& kept = g_arrChatMsgs.emplace_back(message);
    if (kept.sender.uid == player().uid) kept.sender.isMe = true;
    if (g_arrChatMsgs.size() > kChatHistoryLimit) g_arrChatMsgs.pop_front();
}

}  // namespace oblin
