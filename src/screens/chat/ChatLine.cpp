/*
 * Turns a message into the words and the channel picture that the views draw, without keeping any
 * state of its own.
 */
#include "screens/chat/ChatLine.h"

#include "core/ResourceManager.h"

namespace oblin {
namespace {

using enum ChatMsg::ChatType;

std::string speakerOf(const ChatMsg& message, std::string_view whisperGap) {
    if (message.channel != Private) return message.sender.name;
    // Only an incoming whisper uses the gap; the player's own whisper names the receiver instead
    // of the sender.
    if (!message.sender.isMe) return message.sender.name + std::string(whisperGap) + text("CHATROOM_WORD_TALKTOYOU");
    return text("CHATROOM_WORD_YOU") + " " + text("CHATROOM_WORD_TO") + " " + message.receiver.name + " " +
           text("CHATROOM_WORD_SAY");
}

}  // namespace

std::string_view channelPicture(ChatMsg::ChatType channel) {
    switch (channel) {
        case General: return "9805034";
        case Camp: return "9805035";
        case Guild: return "9805036";
        case Private: return "9805037";
        // Callers test for this empty view before they place a picture.
        default: return {};
    }
}

std::string chatLine(const ChatMsg& message, std::string_view whisperGap) {
    return speakerOf(message, whisperGap) + ": " + message.text;
}

}  // namespace oblin
