/*
 * Counts the living scenes and ties one shared chat subscription to that count. The first scene
 * starts the recording, and the disposal of the last one ends it and clears the history. Messages
 * pass through onSaveChatMsgs(), which filters them, to addChatMsg(), which stores them.
 */
#include "ui/SceneEx.h"

#include "core/Ladder.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "ui/layout/Requests.h"
#include "ui/widgets/CRollingBoard.h"

namespace oblin {
namespace {

// The history's one subscription lives here, not in a scene that may go while others stay.
struct ChatRecorder : Singleton<ChatRecorder> {
    Subscriptions subscriptions;
};

}  // namespace

SceneEx::SceneEx() {
    observe(kConnectionFailed, [] { showTipOf("TIP_ERROR_CONNECTION"); });
    // Compares the count before the increase, so only the first scene subscribes; a second
    // subscription would store each message twice.
    if (g_iFlag++ == 0) ChatRecorder::getInstance()->subscriptions.observe(kChatHistoryEvent, &SceneEx::onSaveChatMsgs);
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

void SceneEx::onSaveChatMsgs(const NotifyData* event) {
    const ChatMsg* message = event && event->is(ChatEvent::Message) ? event->as<ChatMsg>() : nullptr;
    if (message && !message->text.empty()) addChatMsg(*message);
}

void SceneEx::addChatMsg(const ChatMsg& message) {
    ChatMsg kept;
    // Making room before the append keeps the history at 20 or fewer.
    if (g_arrChatMsgs.size() >= kChatHistoryLimit) {
        // The oldest is taken out and reused.
        kept = std::move(g_arrChatMsgs.front());
        g_arrChatMsgs.pop_front();
    }
    kept.copyFrom(message);
    if (kept.sender.uid == player().uid) kept.sender.isMe = true;
    g_arrChatMsgs.push_back(std::move(kept));
}

}  // namespace oblin
