// What every scene shares: the tip for a failed connection, the marquee, and the chat history that outlives a scene.
#pragma once

#include <deque>

#include "core/notify/Observing.h"
#include "engine/scene/Layer.h"
#include "model/chat/ChatMsg.h"

namespace oblin {

class SceneEx : public Observing<engine::Scene> {
public:
    static constexpr std::size_t kChatHistoryLimit = 20;

    // How many scenes are alive. The history is kept for as long as there is one.
    static inline int g_iFlag = 0;
    // Oldest first.
    static inline std::deque<ChatMsg> g_arrChatMsgs;

    static void addChatMsg(const ChatMsg& message);
    // Keeps every received message with a text.
    static void onSaveChatMsgs(const NotifyData* event);
    static void releaseChatMsgs() { g_arrChatMsgs.clear(); }

    SceneEx();

    // Adds the marquee board. Call it after the scene's own layers.
    virtual void iniExt();
    // While a scene that says no is running, announcements wait for a later one.
    virtual bool allowsMarquee() const { return true; }
    // How far below its usual place the marquee scrolls.
    virtual float marqueeDrop() const { return 0; }
};

}  // namespace oblin
