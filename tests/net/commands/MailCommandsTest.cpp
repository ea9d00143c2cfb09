/*
 * Runs the mail commands against scripted server replies and checks the request sent, the result
 * code posted and the state left in the shared mailbox. The commands write to the singleton that
 * the fixture holds by reference, so a test can plant old data there, feed a reply and read the
 * outcome. Replies are JSON text or an unreadable frame, which has its own expected result.
 */
#include "net/commands/MailCommands.h"

#include "core/ResourceManager.h"
#include "support/net/CommandTest.h"
#include "support/net/Pack.h"

namespace oblin::test {
namespace {

class Mail : public CommandTest, protected MailCommands {
protected:
    Mail() {
        // Mail times are compared as text, so the zone must be fixed: 1394183100 reads
        // 2014-3-7|09:05:00 in UTC and differently elsewhere.
        setenv("TZ", "UTC", 1);
        tzset();
        usePackData();
        watch(kMailboxLoaded, kMailSent, kNewMailFlag, kMailDeleted, kAttachmentTaken);
    }

    putAndSendEmailInfo& mailbox = *putAndSendEmailInfo::getInstance();
};

TEST_F(Mail, RequestsAndResultCodes) {
    const auto& flag = capture(kNewMailFlag);
    const std::string taken = "tip(" + text("EMAIL_GET_SUCCESS") + ") 223:0";
    // A row holds the call, the message number, the expected request body, and pairs of a reply
    // with the posting it must cause.
    run({
        {postLoginNotifyEmailSystem, 2302, kNoBody, {{"{'SHINE':0}", "221"}, {kUnreadable, ""}}},
        {setSockCliRecLoginNotifyEmailSystem, 2302, kPush, {{"{'SHINE':1}", "221"}}},
        {[] { postNotifyEmailOnRead(5); }, 2303, "{'SID':5}"},
        {[] { postDeleteEmail(MailBox::Sent, MailDeletion::One, 5); },
         2304,
         "{'F':2,'T':1,'SID':5}",
         {{"{'RES':0}", "222:0"}, {kUnreadable, "222:5"}}},
        {[] { postGetAttach(5); },
         2305,
         "{'SID':5}",
         {{"{'RES':0,'SID':5}", taken}, {"{'RES':1,'SID':6}", "223:18"}, {kUnreadable, "223:5"}}},
    });
    EXPECT_EQ(flag, 1);
    // The refused reply carried id 6 and the unreadable one no id, so neither may be noted as
    // taken.
    EXPECT_EQ(mailbox.takenIds, std::vector{5});
}

TEST_F(Mail, EachAnswerRebuildsTheMailbox) {
    // Planted so that the last check can show that a fresh mailbox answer forgets earlier taken
    // ids.
    mailbox.takenIds = {1};
    exchange(
        postGetEmailInfo, 2300, kNoBody,
        "{'RL':[{'SN':'Ann','SID':5,'IR':1,'T':1394183100,'TI':'Hi','TE':'Gift','TY':2,'A':[{'id':1,'count':9},{}]}],"
        "'SL':[{'RN':'Bo','SID':6,'T':-1,'TI':'Re','TE':'Thanks'}]}");
    const Put_Email_Info& received = mailbox.received.at(0);
    EXPECT_EQ(received, (Email{5, "Ann", "2014-3-7|09:05:00", "Hi", "Gift"}));
    EXPECT_EQ(std::tie(received.isRead, received.type), std::tuple(1, 2));
    // The empty attachment object still takes a place, as id 0 with count 0.
    EXPECT_EQ(received.attachments, (std::vector<GoodsCount>{{1, 9}, {0, 0}}));
    // A time of -1 cannot be shown as a date and becomes the text "error".
    EXPECT_EQ(mailbox.sent, (std::vector<Email>{{6, "Bo", "error", "Re", "Thanks"}}));
    EXPECT_TRUE(mailbox.takenIds.empty());

    // An unreadable answer is still announced with 219, and it empties both lists instead of
    // leaving the old mails.
    EXPECT_EQ(exchange(postGetEmailInfo, 2300, kNoBody, kUnreadable), "219");
    EXPECT_TRUE(mailbox.received.empty() && mailbox.sent.empty());
}

TEST_F(Mail, ASentMailKeepsItsOwnTextsWhenAnotherIsQueuedBehindIt) {
    // Both mails are posted before the first answer. The reply holds just an id and a time, so
    // name, title and text must come from the mail that was answered, not from the latest one. The
    // refused second mail leaves no entry among the sent ones.
    postSendEmail("Ann", "First", "One");
    postSendEmail("Bo", "Second", "Two");
    expectRequest(2301, "{'NA':'Ann','TI':'First','TE':'One'}");
    answer(2301, "{'RES':0,'SID':8,'T':0}");
    expectRequest(2301, "{'NA':'Bo','TI':'Second','TE':'Two'}");
    answer(2301, "{'RES':1}");
    EXPECT_EQ(heard(), "220:0 220:5");
    EXPECT_EQ(mailbox.sent, (std::vector<Email>{{8, "Ann", "1970-1-1|00:00:00", "First", "One"}}));
}

}  // namespace
}  // namespace oblin::test
