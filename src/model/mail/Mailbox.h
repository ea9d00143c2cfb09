// The player's mail, received and sent.
#pragma once

#include <functional>

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/goods/Awards.h"

#include <string>
#include <vector>

namespace oblin {

/// What received and sent mails have in common.
struct Email {
    int id = 0;
    std::string correspondent;  ///< The sender of a received mail, the receiver of a sent one.
    std::string time;
    std::string title;
    std::string body;

    bool operator==(const Email&) const = default;
};

using send_email_info = Email;

struct Put_Email_Info : Email {
    using prop = GoodsCount;
    static constexpr int kWithAttachments = 2;

    int isRead = 0;
    int type = 0;
    std::vector<prop> attachments;
};

enum class MailBox { Received = 0, Sent = 1 };
enum class MailDeletion { One = 1, All = 2 };

struct putAndSendEmailInfo : Singleton<putAndSendEmailInfo> {
    std::vector<Put_Email_Info> received;
    std::vector<send_email_info> sent;
    std::vector<int> takenIds;  ///< The mails whose attachments have been handed out.

    /// The first mail with that id, or null. Valid until the box changes.
    Email* findEmailBySID(MailBox box, int id);
    Put_Email_Info* findReceived(int id);
    /// Removes the first mail with that id.
    void deleteEmailBySID(MailBox box, int id);
};

inline constexpr Topic<> kMailboxLoaded{219};
inline constexpr Topic<NetworkState> kMailSent{220};
/// 1 while new mail waits.
inline constexpr Topic<int> kNewMailFlag{221};
inline constexpr Topic<NetworkState> kMailDeleted{222};
inline constexpr Topic<NetworkState> kAttachmentTaken{223};

/// A read or write window is gone; its record is the window, so that only the mail box that opened it moves back.
struct MailWindowGone {
    const void* window = nullptr;
};
enum class MailWindowEvent { Gone = 16 };
inline constexpr Topic<NotifyData> kMailWindowClosed{224};
/// A read window is about to open a reply: the mail box makes room.
inline constexpr Topic<> kMailReplyOpening{225};
inline constexpr Topic<> kMailSentFromWindow{226};

/// Flies the attachments of every mail whose attachments were handed out, from that point, and forgets them.
/// Returns whether any flew.
bool takeHandedOutAttachments(putAndSendEmailInfo& store,
                              const std::function<void(const std::vector<GoodsCount>&)>& fly);

}  // namespace oblin
