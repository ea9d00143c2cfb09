/*
 * Finds and removes mails by id in either box, and hands the attachments of the mails listed in
 * takenIds to a callback. Lookups return pointers into the vectors, so adding or removing mails
 * can invalidate them.
 */
#include "model/mail/Mailbox.h"

#include <algorithm>

namespace oblin {
namespace {

// One template serves both boxes, since received mails inherit their id from Email.
template <class Mail>
Mail* findIn(std::vector<Mail>& mails, int id) {
    const auto mail = std::ranges::find(mails, id, &Email::id);
    return mail == mails.end() ? nullptr : &*mail;
}

template <class Mail>
void eraseFrom(std::vector<Mail>& mails, int id) {
    if (const auto mail = std::ranges::find(mails, id, &Email::id); mail != mails.end()) mails.erase(mail);
}

}  // namespace

Email* putAndSendEmailInfo::findEmailBySID(MailBox box, int id) {
    if (box == MailBox::Received) return findReceived(id);
    return box == MailBox::Sent ? findIn(sent, id) : nullptr;
}

Put_Email_Info* putAndSendEmailInfo::findReceived(int id) {
    return findIn(received, id);
}

void putAndSendEmailInfo::deleteEmailBySID(MailBox box, int id) {
    if (box == MailBox::Received) eraseFrom(received, id);
    if (box == MailBox::Sent) eraseFrom(sent, id);
}

bool takeHandedOutAttachments(putAndSendEmailInfo& store,
                              const std::function<void(const std::vector<GoodsCount>&)>& fly) {
    bool flew = false;
    // The list is emptied before the loop, so ids that `fly` may add wait for the next call. An id
    // whose mail has been deleted is dropped.
    for (const int id : std::exchange(store.takenIds, {})) {
        Put_Email_Info* mail = store.findReceived(id);
        if (!mail || mail->attachments.empty()) continue;
        fly(mail->attachments);
        // Clearing comes after the flight, which still reads the list. An id listed twice
        // therefore flies once.
        mail->attachments.clear();
        flew = true;
    }
    return flew;
}

}  // namespace oblin
