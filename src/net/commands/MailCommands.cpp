/*
 * Loads, sends, marks, deletes and empties mails, and keeps the shared mailbox store in step with
 * some of the answers. Loading replaces the whole store, sending appends to it, and taking an
 * attachment notes the mail's id. Results are posted after the store has changed. The new-mail
 * flag reaches one handler by two ways, as an answer and as a push.
 */
#include "net/commands/MailCommands.h"

#include "base/CommonUtils.h"
#include "core/ResourceManager.h"
#include "net/Command.h"
#include "net/commands/AwardReaders.h"

namespace oblin {
namespace {

enum Command {
    kMailbox = 2300,
    kSend = 2301,
    kNewMail = 2302,
    kMarkRead = 2303,
    kDelete = 2304,
    kTakeAttachment = 2305
};

putAndSendEmailInfo& mailbox() {
    return *putAndSendEmailInfo::getInstance();
}

std::string readTime(const Fields& fields) {
    return Helper::convertCalendarTimeToStr(fields.getIntField("T"), Helper::kDateAndTime);
}

// Both directions share this layout and differ in the key of the other person's name, "SN" for
// received and "RN" for sent mail. Without a "T" the time stays blank, so no missing number is
// turned into a date.
Email readMail(const Fields& entry, std::string_view correspondentKey) {
    return {.id = entry.getIntField("SID", 0),
            .correspondent = entry.getStringField(correspondentKey),
            .time = entry.has("T") ? readTime(entry) : "",
            .title = entry.getStringField("TI"),
            .body = entry.getStringField("TE")};
}

Put_Email_Info readReceived(const Fields& entry) {
    return {readMail(entry, "SN"), entry.getIntField("IR", 0), entry.getIntField("TY", 0), convertGoods(entry, "A", 0)};
}

send_email_info readSent(const Fields& entry) {
    return readMail(entry, "RN");
}

}  // namespace

void MailCommands::postGetEmailInfo() {
    postProtocol(kMailbox, {}, onGetEmailInfo);
}

void MailCommands::onGetEmailInfo(const Reply& reply) {
    // `takenIds` is not named here, so the assignment also returns it to its initial state.
    mailbox() = {.received = readList(reply, "RL", readReceived), .sent = readList(reply, "SL", readSent)};
    post(kMailboxLoaded);
}

void MailCommands::postSendEmail(const std::string& receiver, const std::string& title, const std::string& body) {
    // The answer does not repeat the texts, so they wait with the request.
    const send_email_info mail{.correspondent = receiver, .title = title, .body = body};
    // The lambda holds its own copy of the mail, since the parameters are references that may be
    // gone when the answer comes.
    postProtocol(kSend, {{"NA", receiver}, {"TI", title}, {"TE", body}},
                 [mail](const Reply& reply) { onSendEmail(reply, mail); });
}

void MailCommands::onSendEmail(const Reply& reply, send_email_info mail) {
    const Outcome outcome = kSuccessOrUnknown[reply.getIntField("RES")];
    if (outcome.ok()) {
        // The id and time exist only once the server has accepted the mail, so they are filled in
        // before it joins the sent list.
        mail.id = reply.getIntField("SID");
        mail.time = readTime(reply);
        mailbox().sent.push_back(std::move(mail));
    }
    postState(kMailSent, outcome);
}

void MailCommands::postNotifyEmailOnRead(int mailId) {
    postProtocol(kMarkRead, {{"SID", mailId}});
}

void MailCommands::postDeleteEmail(MailBox box, MailDeletion deletion, int mailId) {
    // The server counts boxes from 1, so the enum's 0 is sent as 1. The deletion kind goes out
    // unshifted.
    postProtocol(kDelete, {{"F", static_cast<int>(box) + 1}, {"T", static_cast<int>(deletion)}, {"SID", mailId}},
                 onDeleteEmail);
}

void MailCommands::onDeleteEmail(const Reply& reply) {
    postState(kMailDeleted, kSuccessOrUnknown[reply.getIntField("RES")]);
}

void MailCommands::postGetAttach(int mailId) {
    postProtocol(kTakeAttachment, {{"SID", mailId}}, onGetAttach);
}

void MailCommands::onGetAttach(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 18}}, kUnknownFailure};
    const Outcome outcome = kCodes[reply.getIntField("RES")];
    if (outcome.ok()) {
        // Only the id is noted, and the received mail itself is not changed.
        mailbox().takenIds.push_back(reply.getIntField("SID"));
        NetworkDelegate::current().showTip(text("EMAIL_GET_SUCCESS"));
    }
    postState(kAttachmentTaken, outcome);
}

void MailCommands::postLoginNotifyEmailSystem() {
    postProtocol(kNewMail, {}, onLoginNotifyEmailSystem);
}

void MailCommands::setSockCliRecLoginNotifyEmailSystem() {
    // Uses the command number of the request above, so both arrive at the same handler.
    registerPush(kNewMail, onLoginNotifyEmailSystem);
}

void MailCommands::onLoginNotifyEmailSystem(const Reply& reply) {
    if (reply.readable()) post(kNewMailFlag, reply.getIntField("SHINE"));
}

}  // namespace oblin
