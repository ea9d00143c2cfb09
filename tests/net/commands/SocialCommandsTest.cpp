/*
 * Drives the chat, friend and marquee commands through the CommandTest fixture and checks the
 * request body, the topics posted and the data left in the shared models. In the tables, a row
 * holds a call, its command number, the expected body and pairs of reply and expected posts. A
 * post is written as topic/event, with ":none" where it carries no data. The later tests capture
 * payloads or read the Friends and Marquee state instead.
 */
#include "core/ResourceManager.h"
#include "model/chat/ChatMsg.h"
#include "model/chat/Marquee.h"
#include "model/city/CityTopics.h"
#include "model/friends/Friends.h"
#include "model/player/PlayerTopics.h"
#include "model/popup/CPopWinList.h"
#include "net/commands/ChatCommands.h"
#include "net/commands/FriendCommands.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Social : public CommandTest, protected ChatCommands, protected FriendCommands {
protected:
    Social() {
        usePackData();
        watch(kChatEvent, kChatHistoryEvent, kChatRoomEvent, kMarqueeQueued, kFriendEvent, kRecommendEvent, kGameNotice,
              kAttributeScreenEvent);
    }

    // The second part is appended as it stands, so it must bring its own leading space: tip(key, "
    // 180/2 181/0") gives "tip(...) 180/2 181/0".
    static std::string tip(std::string_view key, std::string_view then = "") {
        return "tip(" + text(key) + ")" + std::string(then);
    }
};

// An answer to adding a friend posts 180/2 and 181/0 whatever its result; results 0, 2 and 5 put a
// tip before them, while 3 shows none. A system notice of type 0 stays silent even when refused,
// whereas type 1 turns result 2 into a tip.
TEST_F(Social, RequestsAndWhatTheirAnswersPost) {
    // The third argument is the receiver and the fourth the sender. Only the receiver's uid 7 is
    // expected in the body, as RUID.
    const ChatMsg message(ChatMsg::ChatType::Guild, "hi", {.uid = 7}, {.uid = 1});
    const std::string_view added = " 180/2 181/0";
    run({
        {[&] { postSendChatMsg(message); }, 501, "{'ChatType':1,'RUID':7,'MsgContent':'hi'}"},
        {[] { setReceiveChatMsg(true); }, 501, kPush, {{"{}", "165/0 167/0"}, {kUnreadable, "165/0:none 167/0:none"}}},
        {[] { postFriendMsg(7, "Li", "hi"); },
         1405,
         "{'UID':7,'NAME':'Li','MSG':'hi'}",
         {{"{'RES':0,'UID':7}", "166/2"}, {kUnreadable, ""}}},
        {[] { postGetSystemNotice(0); }, 3800, "{'T':0}", {{"{'RES':0,'TEXT':'Hello'}", ""}, {"{'RES':2}", ""}}},
        {[] { postGetSystemNotice(1); },
         3800,
         "{'T':1}",
         {{"{'RES':2}", tip("SYSTEM_NOTICE_ERROR_2")}, {kUnreadable, ""}}},
        {[] { postDeleteFriend(7); },
         1402,
         "{'UID':7,'LIST_TYPE':1}",
         {{"{'RES':0,'UID':7}", "180/1"}, {kUnreadable, "180/1:none"}}},
        {[] { postAddFriend(7); },
         1400,
         "{'UID':7,'NAME':'','TYPE':1,'LIST_TYPE':1}",
         {{"{'RES':0,'TYPE':1}", tip("FRIEND_SUCCESS_ADD", added)},
          {"{'RES':2,'TYPE':1}", tip("FRIEND_ERROR_ADD_2", added)},
          {"{'RES':5,'TYPE':1}", tip("FRIEND_ERROR_ADD_5", added)},
          {"{'RES':3,'TYPE':1}", "180/2 181/0"}}},
        {[] { postAddFriend("Li"); },
         1400,
         "{'UID':-1,'NAME':'Li','TYPE':2,'LIST_TYPE':1}",
         {{kUnreadable, "180/2:none 181/0:none"}}},
        {setReceiveAddFriend,
         1400,
         kPush,
         {{"{'RES':0,'TYPE':2,'NAME':'Li'}", "tip(Li " + text("FRIEND_ERROR_ADD_0_PUSH") + ") 169/2"}}},
        {[] {
             // The ids are given as 42, 17 but expected in ascending order, so the request does
             // not keep the caller's order.
             postAddRecommendFriends({42, 17});
         },
         1404,
         "{'LIST_TYPE':1,'REQUESTLIST':[{'UID':17},{'UID':42}]}",
         {{"{'RES':0,'TYPE':1}", "181/2"}, {kUnreadable, "181/2:none"}}},
        {setReceiveAddRecommendFriend, 1404, kPush, {{"{'RES':0,'TYPE':2,'NAME':'Li'}", "169/3"}}},
        {[] { postGetFriendInfo(7); }, 15, "{'UID':7}", {{"{'RES':1}", "177/4"}, {kUnreadable, ""}}},
    });
    // Both values stem from the one accepted notice of type 0; the refused and unreadable replies
    // after it must leave them alone.
    EXPECT_TRUE(CPopWinList::getInstance()->noticePending);
    EXPECT_EQ(CPopWinList::getInstance()->noticeText, "Hello");
}

TEST_F(Social, ChatAndPrivateMessagesNameTheirSender) {
    const auto& message = capture<ChatMsg>(kChatHistoryEvent, ChatEvent::Message);
    // Neither answer below follows a request, so listening for chat has to be switched on first.
    setReceiveChatMsg(true);
    setReceiveChatMsg(false);
    answer(501, "{'ChatType':3,'SPlayer':{'UID':7,'NAME':'Li','SEX':1},'MsgContent':'hi'}");
    EXPECT_EQ(message, ChatMsg(ChatMsg::ChatType::Camp, "hi", {}, {7, "Li", 1}));
    answer(1405, "{'UID':7,'NAME':'Li','MSG':'psst'}");
    // UID and NAME in the pushed message name the sender, and the receiver is marked as the player
    // themselves.
    EXPECT_EQ(message, ChatMsg(ChatMsg::ChatType::Private, "psst", {.isMe = true}, {7, "Li"}));
}

TEST_F(Social, AnUnreadablePlayerCheckIsNoSuccess) {
    const auto& checked = capture<PrivateMsgResult>(kChatRoomEvent, ChatRoomEvent::PrivateAnswered);
    // The map walks its replies in key order rather than as written, which does not matter because
    // each pass makes its own request.
    for (const auto& [reply, result] : std::map<std::string_view, int>{{"{'RES':0}", 0}, {kUnreadable, -1}}) {
        exchange([] { postCheckPlayerByName("Li"); }, 1405, "{'UID':-1,'NAME':'Li','MSG':''}", reply);
        EXPECT_EQ(checked.value().result, result);
    }
}

TEST_F(Social, TheMarqueeQueuesInOrderButIsEmptiedOnTheLoginScene) {
    postPMD_Broadcast();
    answer(2801, "{'TEXT':'one'}");
    answer(2801, "{'TEXT':'two'}");
    EXPECT_EQ(Marquee::g_arrTexts, (std::deque<std::string>{"one", "two"}));
    // With the login scene running, a new text is not queued and also clears the two already
    // waiting. It posts nothing, hence only two 241 for three answers.
    loginSceneRunning = true;
    answer(2801, "{'TEXT':'three'}");
    EXPECT_TRUE(Marquee::g_arrTexts.empty());
    EXPECT_EQ(heard(), "241 241");
}

TEST_F(Social, EachListOfPlayersHasItsOwnKeysAndSurvivesAFailure) {
    using Rows = std::map<int, FriendInfo>;
    // Uid 7 comes twice, the second time without details; the first row wins, so the full record
    // is expected.
    exchange(postGetFrindsList, 1401, kNoBody,
             "{'RES':0,'FRIENDS':{'LIST':[{'UID':7,'NAME':'Li','LEVEL':9,'OCCUPATION':2,'PARTY_NAME':'Owls','ONLINE':0}"
             ",{'UID':7}]}}");
    EXPECT_EQ(exchange(postGetFrindsList, 1401, kNoBody, "{'RES':1}"), "180/0");
    EXPECT_EQ(Friends::getInstance()->friends, (Rows{{7, {7, "Li", 9, 2, "Owls", false}}}));

    // CMP_ID fills the field that holds the party name among friends: 3 becomes the text of
    // CAMPSELECT_NAME_3, while 7 leaves it empty.
    exchange(postGetRecommendFriends, 1403, kNoBody,
             "{'RECOMMENDLIST':[{'UID':8,'NAME':'Bo','LEVEL':3,'OCC':1,'CMP_ID':3},{'UID':9,'CMP_ID':7}]}");
    EXPECT_EQ(exchange(postGetRecommendFriends, 1403, kNoBody, kUnreadable), "181/1");
    EXPECT_EQ(Friends::getInstance()->recommended, (Rows{{8, {8, "Bo", 3, 1, text("CAMPSELECT_NAME_3")}}, {9, {9}}}));

    const auto& added = capture<Friend_Add>(kGameNotice, GameNotice::FriendAdded);
    // LEVEL 4.0 is expected as 4 here, so this reader accepts a fractional number where an integer
    // is meant.
    exchange(setReceiveAddFriend, 1400, kPush,
             "{'RES':0,'TYPE':2,'OL':0,'UID':5,'NAME':'Mei','PARTY_NAME':'Cats','OCCU':1,'LEVEL':4.0}");
    EXPECT_EQ(added.value().info, (FriendInfo{5, "Mei", 4, 1, "Cats", false}));
}

TEST_F(Social, AnotherPlayersDataLeavesOnesOwnAlone) {
    const auto& other = capture<Friend_PersonInfo>(kAttributeScreenEvent, AttributeScreenEvent::OtherPlayer);
    exchange([] { postGetFriendInfo(7); }, 15, "{'UID':7}",
             "{'RES':0,'UINFO':{'UID':7,'TITLE':3,'ROLELIST':[{'NAME':'Li'}]}}");
    const CPersonalInfo& person = other.value().person;
    EXPECT_EQ(std::tie(person.uid, person.titleId, person.heroes.at(0).name), std::tuple(7, 3, "Li"));
    // The reply has a ROLELIST of its own, which must go only into the event and not into the
    // player's heroes.
    EXPECT_TRUE(player().heroes.empty());
}

}  // namespace
}  // namespace oblin::test
