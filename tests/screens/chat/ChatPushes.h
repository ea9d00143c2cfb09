// The server's chat lines, pushed through the test's sandbox; each returns once the chat hub has had it.
#pragma once

#include <fmt/format.h>

#include "core/notify/Observing.h"
#include "model/chat/ChatMsg.h"
#include "support/Game.h"

namespace oblin::test {

inline constexpr int kChatCommand = 501;

inline void pushChat(Game& game, int command, const std::string& json) {
    bool heard = false;
    Subscriptions listener;
    listener.observe(kChatEvent, [&] { heard = true; });
    game.sandbox->push(command, json);
    game.await([&] { return heard; });
}

// A line said on a channel by the player with that uid and name.
inline void sayOnChannel(Game& game, int uid, std::string_view name, int channel, std::string_view words) {
    pushChat(game, kChatCommand,
             fmt::format(R"({{"ChatType":{},"SPlayer":{{"UID":{},"NAME":"{}","SEX":1}},"MsgContent":"{}"}})", channel,
                         uid, name, words));
}

}  // namespace oblin::test
