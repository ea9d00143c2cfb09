/*
 * Checks the commands behind timed events: the schedule and its wheel, first recharge, funds,
 * benefits, new-server activities and the stone game. Some commands are both requested and pushed
 * by the server; for a push the call only starts listening and sends nothing, which kPush stands
 * for. Many tests play a good reply and then an unreadable one, to show whether the failure is
 * announced, passed over in silence or just ends the wait. The wait and unwait marks in the heard
 * text belong to requests that block until answered.
 */
#include "net/commands/EventCommands.h"

#include "net/codec/Fields.h"
#include "net/commands/ClickStoneCommands.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Events : public CommandTest, protected EventCommands {
protected:
    Events() { watch(kScheduleEvent, kFirstCostEvent, kFundEvent, kBenefitEvent, kNewServerEvent); }
};

TEST_F(Events, TheScheduleAndItsWheel) {
    const auto& schedule = capture<ActivitySchedule>(kScheduleEvent, ScheduleEvent::Schedule);
    const auto& draw = capture<LotteryResult>(kScheduleEvent, ScheduleEvent::Drawn);
    const auto& hint = capture<int>(kScheduleEvent, ScheduleEvent::Hint);
    // All four calls get the same reply and each picks its own keys. The posted and the pushed
    // 3702 end in the same event.
    const auto playEachOnce = [this](std::string_view reply) {
        run({{postActivtySchedule, 3700, kNoBody, {{reply, "280/1"}}},
             {postActivtyScheduleLottery, 3701, kNoBody, {{reply, "280/2"}}},
             {postActivtyScheduleEffect, 3702, kNoBody, {{reply, "280/5"}}},
             {setPostActivtyScheduleEffect, 3702, kPush, {{reply, "280/5"}}}});
    };
    playEachOnce(
        "{'RES':0,'N':40,'CG':2,'UID':9,'F':1,'AL':[{'ID':1,'N':2,'T':3},{'ID':4,'N':2.0}],"
        "'AW':[{'UID':5,'IID':6,'NUM':7,'C':1}]}");
    EXPECT_EQ(std::tie(schedule->result, schedule->score, schedule->chances), std::tuple(0, 40, 2));
    // The second duty has 2.0 for N and no T; neither gives an integer, so both become 0 while the
    // ID is kept.
    EXPECT_EQ(schedule->duties, (std::vector<ScheduleDuty>{{1, 2, 3}, {4, 0, 0}}));
    const LotteryAward& award = schedule->awards.at(0);
    EXPECT_EQ(std::tie(award.uid, award.goodsId, award.amount, award.available), std::tuple(5, 6, 7, 1));
    EXPECT_EQ(draw, (LotteryResult{0, 9, 2}));
    EXPECT_EQ(hint, 1);

    // All three events are still raised, so each capture is overwritten. The hint falls back to 0
    // where the other two report -1.
    playEachOnce(kUnreadable);
    EXPECT_EQ(schedule->result, -1);
    EXPECT_EQ(draw, (LotteryResult{-1, 0, 0})) << "the wheel would take 0 for a win";
    EXPECT_EQ(hint, 0);
}

TEST_F(Events, TheFirstRechargeAnswersByWhatWasAsked) {
    const auto& status = capture<FirstCostInfo>(kFirstCostEvent, FirstCostEvent::Status);
    const auto& info = capture<FirstCostInfo>(kFirstCostEvent, FirstCostEvent::Info);
    const auto& claimed = capture<int>(kFirstCostEvent, FirstCostEvent::Claimed);
    constexpr std::string_view kReply = "{'RES':0,'C':1,'A':[{'id':1,'count':500}]}";
    // Status, push and info all use command 4200, so the reply can't tell which was meant; the
    // call that was made picks event 0 or 1. The unreadable status goes first so that the push
    // after it leaves the value compared below.
    run({{postGetFirstCostStatusInfo, 4200, kNoBody, {{kUnreadable, "294/0"}}},
         {pushGeGetFirstCostStatusInfo, 4200, kPush, {{kReply, "294/0"}}},
         {postGetFirstCostInfo, 4200, kNoBody, {{kReply, "294/1"}}},
         {postGetFirstCostAward, 4201, kNoBody, {{kReply, "294/2"}, {kUnreadable, "294/2"}}}});
    // The status drops the award list, although the same reply carried it; only the info event
    // passes it on.
    EXPECT_EQ(status, (FirstCostInfo{0, kFirstCostClaimable}));
    EXPECT_EQ(info, (FirstCostInfo{0, kFirstCostClaimable, {{1, 500}}}));
    EXPECT_EQ(claimed, -1);
}

TEST_F(Events, ACancelledPushIsNotHeard) {
    setPostActivtyScheduleEffect();
    pushGeGetFirstCostStatusInfo();
    cancelPostActivtyScheduleEffect();
    deleteGeGetFirstCostStatusInfo();
    // Both frames would raise an event on a watched topic if a listener were left. They are sent
    // ahead of the exchange below, so hearing nothing but 301/0 shows that they were ignored and
    // didn't just arrive late.
    peer.send(replyFrame(3702, "{'F':1}"));
    peer.send(replyFrame(4200, "{'RES':0}"));
    EXPECT_EQ(exchange(pushGetOpenList, 4700, kPush, "{'RES':0}"), "301/0");
}

TEST_F(Events, Funds) {
    const auto& list = capture<FundListInfo>(kFundEvent, FundEvent::List);
    const auto& info = capture<FundInfo>(kFundEvent, FundEvent::Info);
    const auto& bought = capture<FundPurchase>(kFundEvent, FundEvent::Bought);
    const auto playEachOnce = [this](std::string_view reply) {
        run({{postGetLimitActivityInfo, 4302, kNoBody, {{reply, "295/0"}}},
             {pushGetLimitActivityInfo, 4302, kPush, {{reply, "295/0"}}},
             {[] { postGetFundInfo(1); }, 4300, "{'T':1}", {{reply, "295/1"}}},
             {[] { postBuyFundAward(7, 2); }, 4301, "{'ID':7,'N':2}", {{reply, "295/2"}}}});
    };
    playEachOnce(
        "{'RES':0,'ID':7,'N':2,'LT':60,'EX':'a|b','NL':[{'N':'Gold','T':1}],"
        "'L':[{'TS':'tip','ID':1,'N':2,'IC':3,'YB':4},{'TS':5,'ID':6}]}");
    EXPECT_EQ(list, (FundListInfo{0, {{1, "Gold"}}}));
    // The second entry has a number for TS and lacks N, IC and YB: its text stays empty and its
    // numbers 0, but the entry isn't dropped.
    EXPECT_EQ(info, (FundInfo{0, 60, "a|b", {{1, 2, "tip", 3, 4}, {6}}}));
    EXPECT_EQ(bought, (FundPurchase{0, 7, 2}));

    playEachOnce(kUnreadable);
    EXPECT_EQ(std::tie(list->result, info->result, bought->result), std::tuple(-1, -1, -1));
}

TEST_F(Events, ABenefitsDetailIsReadByItsKind) {
    const auto& list = capture<OpenListInfo>(kBenefitEvent, BenefitEvent::List);
    const auto& exchanges = capture<ExchangeMainInfo>(kBenefitEvent, BenefitEvent::Exchange);
    const auto& consume = capture<ConsumeMainInfo>(kBenefitEvent, BenefitEvent::Consume);
    const auto& total = capture<CostTotalMainInfo>(kBenefitEvent, BenefitEvent::CostTotal);
    // Builds one entry with the keys of all three kinds, so the records below show which of them
    // each kind reads.
    const auto detail = [](int kind) {
        return "{'RES':0,'TIME':90,'EX':'about','T':" + std::to_string(kind) +
               ",'L':[{'ID':1,'S':2,'C':3,'TC':4,'EX':'x','CS':[{'id':5,'count':6}],'A':[{'id':7}]}]}";
    };
    // The T of the reply, not of the request, selects the record: the request asks for 1 each
    // time, yet the replies end in 301/1, 301/2 and 301/3. Kind 4 and an unreadable reply raise no
    // event but still end the wait, or the player would be stuck.
    run({{postGetOpenList, 4700, kNoBody, {{"{'RES':0,'L':[{'T':2,'P':3}]}", "301/0"}, {kUnreadable, ""}}},
         {[] { postGetOpenDetailInfo(1); },
          4701,
          "{'T':1}",
          {{detail(1), "wait unwait 301/1"},
           {detail(2), "wait unwait 301/2"},
           {detail(3), "wait unwait 301/3"},
           {detail(4), "wait unwait"},
           {kUnreadable, "wait unwait"}}}});
    EXPECT_EQ(list, (OpenListInfo{0, {{2, 3}}}));
    // An award without a count reads as 0 here, whereas new-server claims take it as 1.
    EXPECT_EQ(exchanges, (ExchangeMainInfo{0, 90, 1, "about", {{1, 3, {{5, 6}}, {{7, 0}}}}}));
    EXPECT_EQ(consume, (ConsumeMainInfo{0, 90, 2, "about", {{1, 2, "x", 3, 4, {{7, 0}}}}}));
    EXPECT_EQ(total, (CostTotalMainInfo{0, 90, 3, "about", {{1, 2, "x", {{7, 0}}}}}));
}

TEST_F(Events, QueuedClaimsEachKeepTheirEntry) {
    const auto& claim = capture<BenefitClaim>(kBenefitEvent, BenefitEvent::Claimed);
    // Both claims are made before any answer, so two waits start at once and each answer ends one.
    postGetBenefitInfo(2, 11);
    postGetBenefitInfo(2, 12);
    expectRequest(4702, "{'T':2,'ID':11}");
    answer(4702, "{'RES':0,'T':2,'A':[{'id':1,'count':5}]}");
    // The reply has no entry id; 11 is remembered from the request. Taking the most recent claim
    // instead would give 12.
    EXPECT_EQ(claim, (BenefitClaim{0, 2, 11, {{1, 5}}}));
    expectRequest(4702, "{'T':2,'ID':12}");
    answer(4702, kUnreadable);
    EXPECT_EQ(claim, (BenefitClaim{-1, 0, 0}));
    EXPECT_EQ(heard(), "wait wait unwait 301/4 unwait 301/4");
}

TEST_F(Events, NewServerNoticesAddUp) {
    const auto& info = capture<NewServerGetInfo>(kNewServerEvent, NewServerEvent::Info);
    const auto& notice = capture<NewServerNotice>(kNewServerEvent, NewServerEvent::Notice);
    const auto& claim = capture<NewServerClaim>(kNewServerEvent, NewServerEvent::Claimed);
    run({{[] { postNewServerGetActivityInfo(3); },
          3900,
          "{'T':3}",
          {{"{'RES':0,'T':3,'TIME':9,'L':[{'ID':1,'CT':2,'NUM':3,'SUR':4}]}", "wait unwait 240/0"},
           {kUnreadable, "wait unwait"}}},
         {postNewServerNoticeAward, 3901, kNoBody, {{"{'RES':0,'L':[{'T':1},{'T':2}]}", "240/1"}, {kUnreadable, ""}}},
         {setNewServerNoticeAward, 3901, kPush, {{"{'RES':0,'T':60,'L':[{'T':2},{},{'T':3}]}", "240/1"}}},
         {[] { postNewServerGetAward(8); },
          3902,
          "{'ID':8}",
          {{"{'RES':0,'ID':8,'A':[{'id':5},{'count':6}]}", "wait unwait 240/2"}, {kUnreadable, "wait unwait"}}}});
    EXPECT_EQ(info, (NewServerGetInfo{0, 3, 9, {{1, 2, 3, 4}}}));
    // The notice holds the last push only, and its entry without a T is skipped.
    EXPECT_EQ(notice, (NewServerNotice{0, 60, {2, 3}}));
    // The set gathers kinds over both notices: 1 and 2 from the first, 2 and 3 from the push. An
    // unreadable notice in between doesn't empty it.
    EXPECT_EQ(CurNewServerActivitiesInfo::getInstance()->kindsWithAward, (std::set{1, 2, 3}));
    // In a claim both an absent count and an absent id become 1.
    EXPECT_EQ(claim, (NewServerClaim{0, 8, {{5, 1}, {1, 6}}}));
}

class ClickStone : public CommandTest, protected ClickStoneCommands {
protected:
    ClickStone() {
        watch(kClickStoneInfoAnswered, kClickStoneRefurbished, kClickStoneTopped, kClickStoneMagicAdded,
              kClickStoneStruck);
    }

    static auto state() {
        const DianShi& game = *DianShi::getInstance();
        return std::tuple(game.magic, game.stoneType, game.purchasesLeft, game.maxMagic, game.regeneration);
    }
};

TEST_F(ClickStone, OnlyAGrantedRequestChangesTheGame) {
    EXPECT_EQ(exchange(postDianShiChengJinInfo, 2500, kNoBody, "{'RES':0,'MV':10,'ST':0,'AD':3,'MAX':99,'F':2}"),
              "230:0");
    // The refused replies carry new values that must not be stored. The granted 2502 has ST 4, and
    // that isn't taken over either, so the state is still the one from the info reply.
    run({{postDianShiChengJinRefurbish, 2501, kNoBody, {{"{'RES':1,'ST':4}", "231:27"}, {kUnreadable, "231:none"}}},
         {postDianShiChengJinFull, 2502, kNoBody, {{"{'RES':0,'ST':4}", "232:0"}, {"{'RES':2}", "232:5"}}},
         {postDianShiChengJinAddMagic, 2503, kNoBody, {{"{'RES':2501,'MV':1}", "233:44"}, {"{'RES':9}", "233:none"}}},
         {postDianShiChengJinAction, 2504, kNoBody, {{"{'RES':2500,'MV':1}", "234:45"}}}});
    // The stone type is one more than the ST sent: 0 is stored as 1, and the 2 below as 3.
    EXPECT_EQ(state(), std::tuple(10, 1, 3, 99, 2));

    run({{postDianShiChengJinRefurbish, 2501, kNoBody, {{"{'RES':0,'ST':2}", "231:0"}}},
         {postDianShiChengJinAddMagic, 2503, kNoBody, {{"{'RES':0,'MV':60,'AD':2}", "233:0"}}}});
    EXPECT_EQ(state(), std::tuple(60, 3, 2, 99, 2));
    // This reply holds MV alone, and the other four values stay. An info reply, in contrast,
    // rewrites all five.
    EXPECT_EQ(exchange(postDianShiChengJinAction, 2504, kNoBody, "{'RES':0,'MV':40}"), "234:0");
    EXPECT_EQ(state(), std::tuple(40, 3, 2, 99, 2));
    exchange(postDianShiChengJinInfo, 2500, kNoBody, "{'RES':0,'ST':2147483647}");
    // Adding one to the largest int would overflow, so the type stays at INT_MAX. The keys left
    // out become kMissingInt and don't keep their old values.
    EXPECT_EQ(state(), std::tuple(kMissingInt, INT_MAX, kMissingInt, kMissingInt, kMissingInt));

    EXPECT_EQ(exchange(postDianShiChengJinInfo, 2500, kNoBody, "{'RES':2,'MV':10}"), "230:7");
    // A refused info request resets the whole game and ignores the MV that came with it.
    EXPECT_EQ(state(), std::tuple(0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace oblin::test
