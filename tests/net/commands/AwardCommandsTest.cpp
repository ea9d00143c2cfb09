/*
 * Tests the claims and states of the awards together with the reputation ranks. One rich reply is
 * often sent to several commands in turn, and the captured payloads show which fields each of them
 * takes. A further concern is where news of the online award goes, which depends on the open
 * dialog tab and on being in the city, both kept in the globals.
 */
#include "net/commands/AwardCommands.h"

#include "core/GlobalManager.h"
#include "model/popup/CPopWinList.h"
#include "net/commands/ReputationCommands.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

// Both command classes are inherited, since their events are watched and compared in the same way.
class Awards : public CommandTest, protected AwardCommands, protected ReputationCommands {
protected:
    Awards() { watch(kAwardEvent, kReputationEvent); }
};

TEST_F(Awards, StatesAndClaims) {
    const auto& login = capture<LoginAwardState>(kAwardEvent, AwardEvent::LoginState);
    const auto& loginClaim = capture<int>(kAwardEvent, AwardEvent::LoginClaimed);
    const auto& arena = capture<ArenaDayAwardState>(kAwardEvent, AwardEvent::ArenaState);
    const auto& arenaClaim = capture<AwardClaim>(kAwardEvent, AwardEvent::ArenaClaimed);
    const auto& luckyClaim = capture<AwardClaim>(kAwardEvent, AwardEvent::LuckyClaimed);
    const auto& onlineClaim = capture<OnlineAwardClaim>(kAwardEvent, AwardEvent::OnlineClaimed);
    const auto& code = capture<AwardClaim>(kAwardEvent, AwardEvent::CodeRedeemed);
    // The second award is written with doubles, 2.0 and 6.0, to tell strict reading from
    // converting.
    constexpr std::string_view kReply =
        "{'RES':0,'CUR':3,'IR':1,'AF':2,'RANK':7,'C':4,'NAT':300,'A':[{'id':1,'count':50},{'id':2.0,'count':6.0}]}";
    // The login state gets the unreadable reply first, so that the good one is the last captured.
    // The code of postGetCDKaward must go out as typed, with its blanks and its percent sign
    // untouched.
    run({{postShowLoginAward, 2403, kNoBody, {{kUnreadable, "227/0"}, {kReply, "227/0"}}},
         {postGetLoginAward, 2404, kNoBody, {{kReply, "227/1"}}},
         {postArenaDayAward, 2608, kNoBody, {{kReply, "227/2"}, {kUnreadable, ""}}},
         {postArenaGetAward, 2607, kNoBody, {{kReply, "227/3"}}},
         {postShowLuckyAward, 2610, kNoBody, {{kReply, "227/4"}, {kUnreadable, ""}}},
         {postGetLuckyAward, 2609, kNoBody, {{kReply, "227/5"}}},
         {postGetOnlineAward, 2402, kNoBody, {{kReply, "227/7"}, {kUnreadable, ""}}},
         {[] { postGetCDKaward(" a%s "); }, 3600, "{'K':' a%s '}", {{kReply, "227/8"}, {kUnreadable, ""}}},
         {postNoticeMainUiHaveAward, 2405, kNoBody, {{kReply, "227:none"}, {kUnreadable, ""}}}});
    EXPECT_EQ(login, (LoginAwardState{3, 1}));
    EXPECT_EQ(loginClaim, 0);
    EXPECT_EQ(arena, (ArenaDayAwardState{2, 0}));
    // The faulty award keeps its place as {0, 0} and is not dropped. Only the arena claim takes
    // the 7 from RANK; the lucky one leaves its rank at 0 with the same reply.
    EXPECT_EQ(arenaClaim, (AwardClaim{0, 7, {{1, 50}, {0, 0}}})) << "an award takes whole numbers only";
    EXPECT_EQ(luckyClaim, (AwardClaim{0, 0, {{1, 50}, {0, 0}}}));
    EXPECT_EQ(code, luckyClaim);
    EXPECT_EQ(onlineClaim, (OnlineAwardClaim{0, 4, 300}));

    // An unreadable answer must not look like a granted claim.
    run({{postGetLoginAward, 2404, kNoBody, {{kUnreadable, "227/1"}}},
         {postArenaGetAward, 2607, kNoBody, {{kUnreadable, "227/3"}}},
         {postGetLuckyAward, 2609, kNoBody, {{kUnreadable, "227/5"}}}});
    EXPECT_EQ(std::tie(*loginClaim, arenaClaim->result, luckyClaim->result), std::tuple(-1, -1, -1));
}

TEST_F(Awards, TheOnlineAwardGoesToItsTabOrWaitsAsAPopUp) {
    const auto& state = capture<OnlineAwardState>(kAwardEvent, AwardEvent::OnlineState);
    const CPopWinList& popups = *CPopWinList::getInstance();
    constexpr std::string_view kDue = "{'RES':0,'CT':2,'C':3,'L':60,'ND':0}";

    // While this tab is chosen, the state is posted as an event for it. The later steps set
    // another tab to reach the pop-up's path.
    globals().setAwardDlgType(kOnlineAwardTab);
    run({{postShowOnlineAward, 2400, kNoBody, {{kDue, "227/6"}, {kUnreadable, ""}}}});
    EXPECT_EQ(state, (OnlineAwardState{0, true, 3, 60, false}));

    globals().setAwardDlgType(0);
    // The first reply has CT at 0 and the second C at 0. With either of them nothing is due, so no
    // event may follow.
    run({{setShowOnlineAward, 2400, kPush, {{"{'CT':0,'C':3}", ""}, {"{'CT':1,'C':0}", ""}}}});
    // Outside the city even a due award leaves no pop-up waiting, and the flag stays down until
    // the reply comes again inside it.
    globals().inCity = false;
    answer(2400, kDue);
    EXPECT_FALSE(popups.onlineAwardPending);

    globals().inCity = true;
    answer(2400, kDue);
    // The news takes one way only: what waits as a pop-up is not posted as an event too.
    EXPECT_EQ(heard(), "");
    EXPECT_EQ(std::tie(popups.onlineAwardPending, popups.onlineAwardCount, popups.onlineAwardFlag),
              std::tuple(true, 3, false));
}

TEST_F(Awards, ReputationRanks) {
    const auto& position = capture<XianZhiInfo>(kReputationEvent, ReputationEvent::Position);
    const auto& salary = capture<XianZhiInfo>(kReputationEvent, ReputationEvent::SalaryClaimed);
    const auto& promotion = capture<XianZhiInfo>(kReputationEvent, ReputationEvent::Promoted);
    const auto playEachOnce = [this](std::string_view reply) {
        run({{postGetReputationPos, 2100, kNoBody, {{reply, "217/0"}}},
             {postGetReputationAward, 2101, kNoBody, {{reply, "217/1"}}},
             {postUpgradeReputationJob, 2102, kNoBody, {{reply, "217/2"}}}});
    };
    // Award 1 comes twice and the last award uses doubles. So the salary keeps {1, 5}, drops the
    // repeat with 6, keeps {2, 7} and reads the last as {0, 0}.
    playEachOnce(
        "{'RES':0,'L':4,'C':1,'I':3,'A':[{'id':1,'count':5},{'id':1,'count':6},{'id':2,'count':7},{'id':3.0,'count':8."
        "0}]}");
    EXPECT_EQ(position, (XianZhiInfo{0, 4, 1}));
    EXPECT_EQ(salary, (XianZhiInfo{.result = 0, .awards = {{1, 5}, {2, 7}, {0, 0}}}));
    EXPECT_EQ(promotion, (XianZhiInfo{.result = 0, .level = 4, .awardId = 2, .awardCount = 7}));

    playEachOnce("{'RES':2,'L':4,'I':3}");
    EXPECT_EQ(promotion, (XianZhiInfo{.result = 2, .level = 4, .shortfall = 3}));

    playEachOnce(kUnreadable);
    // An unreadable reply must give a payload equal to a fresh one, with nothing left from the two
    // rounds before.
    for (const auto& info : {position, salary, promotion}) EXPECT_EQ(info, XianZhiInfo{});
}

}  // namespace
}  // namespace oblin::test
