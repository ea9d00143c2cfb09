// The mailbox, which is kept in putAndSendEmailInfo, and the flag that tells of new mail.
#pragma once

#include <string>

#include "model/mail/Mailbox.h"
#include "net/ReplyHandler.h"

namespace oblin {

class MailCommands {
public:
    static void postGetEmailInfo();
    static void postSendEmail(const std::string& receiver, const std::string& title, const std::string& body);
    static void postNotifyEmailOnRead(int mailId);
    /// The store is left to the caller, who knows what it asked to delete.
    static void postDeleteEmail(MailBox box, MailDeletion deletion, int mailId);
    static void postGetAttach(int mailId);

    /// Asks whether new mail waits.
    static void postLoginNotifyEmailSystem();
    /// Listens for the same answer as a push.
    static void setSockCliRecLoginNotifyEmailSystem();

private:
    static void onGetEmailInfo(const Reply& reply);
    static void onSendEmail(const Reply& reply, send_email_info mail);
    static void onDeleteEmail(const Reply& reply);
    static void onGetAttach(const Reply& reply);
    static void onLoginNotifyEmailSystem(const Reply& reply);
};

}  // namespace oblin
