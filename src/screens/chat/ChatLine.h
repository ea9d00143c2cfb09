// How a chat message reads, on the strip and in the room.
#pragma once

#include <string>
#include <string_view>

#include "model/chat/ChatMsg.h"

namespace oblin {

// The picture of a channel's name; empty for an unknown channel.
std::string_view channelPicture(ChatMsg::ChatType channel);

// "Name: words". `whisperGap` stands between the name and the mark of a whisper to the player.
std::string chatLine(const ChatMsg& message, std::string_view whisperGap);

}  // namespace oblin
