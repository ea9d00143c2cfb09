// One chat message, and the topics on which messages and chat requests travel.
#pragma once

#include <string>
#include <utility>

#include "core/notify/Topic.h"

namespace oblin {

struct ChatPerson {
    static constexpr int INVALID_UID = -1;
    static constexpr int kUnknownSex = 2;

    int uid = INVALID_UID;
    std::string name;
    int sex = kUnknownSex;
    bool isMe = false;

    bool operator==(const ChatPerson&) const = default;
};

struct ChatMsg {
    /// The general view also shows every other channel.
    enum class ChatType { None = -1, General = 0, Guild = 1, Camp = 3, Private = 4 };
    using PersonInfo = ChatPerson;

    ChatMsg() = default;
    ChatMsg(ChatType type, std::string content, PersonInfo to, PersonInfo from)
        : channel(type), text(std::move(content)), sender(std::move(from)), receiver(std::move(to)) {}

    bool operator==(const ChatMsg&) const = default;

    // Lets a kept message be reused for another, field by field.
    void copyFrom(const ChatMsg& other) {
        channel = other.channel;
        text = other.text;
        sender = other.sender;
        receiver = other.receiver;
    }

    ChatType channel = ChatType::None;
    std::string text;
    PersonInfo sender;
    PersonInfo receiver;
};

/// A request to open the chat room on a channel, with the partner of a private talk.
struct ChatTypeChange {
    ChatMsg::ChatType channel = ChatMsg::ChatType::None;
    int uid = ChatMsg::PersonInfo::INVALID_UID;
    std::string name;
};

/// The answer to a private message, or to asking whether a player can receive one.
struct PrivateMsgResult {
    int result = -1;
    int uid = ChatMsg::PersonInfo::INVALID_UID;
};

enum class ChatEvent {
    Message = 0,   // ChatMsg; none when it could not be read
    OpenRoom = 1,  // ChatTypeChange
};
inline constexpr Topic<NotifyData> kChatEvent{165};
/// Every received message is repeated here, as ChatEvent::Message, for the history that outlives a scene.
inline constexpr Topic<NotifyData> kChatHistoryEvent{167};

enum class ChatRoomEvent {
    FriendAdded = 0,      // Friend_Add
    PartnerChosen = 1,    // int: the partner's uid
    PrivateAnswered = 2,  // PrivateMsgResult
};
inline constexpr Topic<NotifyData> kChatRoomEvent{166};

}  // namespace oblin
