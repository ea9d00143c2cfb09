/*
 * Drives the guild war commands with scripted replies and checks requests, events and records. The
 * shared helper sends an unreadable, a refused and a granted reply in that order; each caller
 * states whether a refusal is still posted or silently dropped. Several commands also read or
 * change the one shared war state, which the fixture holds by reference, so some tests set it
 * before a call or inspect it afterwards. Requests without an answer, and pushes with other rules
 * for bad bodies, are run from tables.
 */
#include "net/commands/GuildWarCommands.h"

#include "base/Clock.h"
#include "model/city/CPlayersInfo.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/codec/Fields.h"
#include "net/commands/PvpCommands.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

// Must name the same area as the 3 that inArea passes, since the two are used together as call and
// expected request.
constexpr std::string_view kArea = "{'ID':3}";

std::function<void()> inArea(void (*request)(int)) {
    return [request] { request(3); };
}

class GuildWar : public CommandTest, protected GuildWarCommands {
protected:
    GuildWar() { watch(kGuildWarEvent, kGuildWarMapSwitched, kPvpMatchFound); }

    // Says what a reply with result 1 leads to: Posted means the event is still heard, Dropped
    // means nothing is.
    enum Refusal { Posted, Dropped };

    /// `fields` are those of a granted reply, besides its result.
    template <class Record>
    void expectAnswer(const std::function<void()>& call, int command, std::string_view request, int event,
                      Refusal refusal, std::string_view fields, const Record& expected) {
        SCOPED_TRACE(command);
        const auto& record = capture<Record>(kGuildWarEvent, event);
        const std::string word = fmt::format("237/{}", event);
        // The result is followed by a comma, so `fields` may not be empty. Calls that need no
        // further field pass the filler 'X'.
        const auto play = [&](int result) {
            return exchange(call, command, request, fmt::format("{{'RES':{},{}}}", result, fields));
        };
        EXPECT_EQ(exchange(call, command, request, kUnreadable), "");
        EXPECT_EQ(play(1), refusal == Posted ? word : "");
        // The granted reply has to be last, because the record compared below is the one delivered
        // most recently.
        EXPECT_EQ(play(0), word);
        EXPECT_EQ(record, expected);
    }

    CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
};

TEST_F(GuildWar, AnAreaInheritsNothingFromTheOneBefore) {
    constexpr std::string_view kFields =
        "'FN':'Oaks','AL':[{'ID':1,'NAME':'Elms','S':2,'LT':60},{'ID':2,'FN':'Firs','S':2.0,'LT':60.0}]";
    // The second area sends 2.0 and 60.0 where integers are wanted, so phase and time keep their
    // defaults instead of taking Betting and 60 from the first. Its name is found under 'FN'
    // instead of 'NAME'.
    const FactionStatusInfo areas{0, "Oaks", {{1, "Elms", GuildWarPhase::Betting, 60}, {2, "Firs"}}};
    expectAnswer(postFacFtingGetAreaStatus, 3218, kNoBody, 0, Dropped, kFields, areas);
    expectAnswer(postUpdateFacFtingGetAreaStatus, 3218, kNoBody, 23, Dropped, kFields, areas);
}

TEST_F(GuildWar, ThePanelDependsOnThePhase) {
    // The same fields serve both panels, so only 'S' decides: phase 1 raises event 1 with the bid
    // record, phase 3 raises event 2 with the bet record.
    const auto panel = [](int phase, int ownRank) {
        return fmt::format("'S':{},'DI':{{'SI':{{'NUM':{},'NAME':'Oaks','M':5,'T':6}},{}}}", phase, ownRank,
                           "'FL':[{'NUM':1,'NAME':'Elms','M':7,'T':8},{'NAME':'Firs'}],"
                           "'SL':[{'O':1,'NAME':'Li','BT':2,'BN':3,'AN':4,'K':5,'KEY':6}],"
                           "'C':11,'BC':12,'LT':13,'FC':14,'SC':15,'WW':2,'D':1,'CB':2,'BLT':16");
    };
    const auto open = inArea(postFacFtingOpenMianUi);
    // The second guild has no 'NUM', which gives -1 for its rank.
    const std::vector<FactionBidInfo> bids{{1, "Elms", 7, 8}, {-1, "Firs"}};
    const BidMessages messages{{1, "Li", 2, 3, 4, 5}};
    expectAnswer(open, 3200, kArea, 1, Dropped, panel(1, 2), FacFtingUiBidInfo{bids, {2, "Oaks", 5, 6}, messages, 13});
    // With rank 0 the bid panel leaves its own guild empty, while the bet panel below keeps name
    // and numbers beside the 0. In that panel 'CB' of 2 counts as false, because only 'D' has the
    // 1.
    expectAnswer(open, 3200, kArea, 1, Dropped, panel(1, 0), FacFtingUiBidInfo{bids, {}, messages, 13});
    expectAnswer(
        open, 3200, kArea, 2, Dropped, panel(3, 0),
        FacFtingUiBetInfo{GuildWarPhase::Entry, bids, {0, "Oaks", 5, 6}, 11, 12, 13, 14, 15, 2, true, false, 16});
}

TEST_F(GuildWar, BidsBetsAndChips) {
    expectAnswer([] { postFacFtingBid(3, 1, 50); }, 3201, "{'ID':3,'BT':1,'BN':50}", 3, Posted, "'X':1", 0);
    // Here the key is taken from 'KEY', 6. The bid panel above ends its messages with 5, the value
    // of 'K'.
    expectAnswer([] { postFacFtingUpdateBidingMessage(3, 5); }, 3202, "{'ID':3,'KEY':5}", 4, Dropped,
                 "'SL':[{'BN':3,'K':5,'KEY':6}]", BidMessages{{.amount = 3, .key = 6}});
    // Mind the argument order: the second argument goes out as 'T' and the third as 'W'.
    expectAnswer([] { postFacFtingBet(3, 1, 2); }, 3203, "{'ID':3,'W':2,'T':1}", 5, Posted,
                 "'FC':1,'SC':2,'C':3,'LT':4,'BC':5", FacFigBetInfo{0, 1, 2, 3, 4, 5});
    expectAnswer(inArea(postFacFtingAddChip), 3204, kArea, 6, Posted, "'C':9", FacFigAddChipInfo{0, 9});
    expectAnswer(inArea(postFacFtingAddChip), 3204, kArea, 6, Posted, "'X':1", FacFigAddChipInfo{0, kMissingInt});
    expectAnswer(postFacFtingGetAwardList, 3219, kNoBody, 21, Posted,
                 "'CL':[{'AID':3,'FN':'Oaks','GC':4,'CN':5,'RC':1},{'RC':2}]",
                 FacFigChipAwardUiInfo{0, {{3, "Oaks", 4, 5, true}, {}}});
    // Counts of 1, 2, none and 4.0 give 2, which is neither the sum nor the number of entries.
    expectAnswer(inArea(postFacFtingGetAward), 3220, kArea, 22, Dropped,
                 "'A':[{'count':1},{'count':2},{'id':3},{'count':4.0}]", 2);
}

TEST_F(GuildWar, EnteringTheBattlefield) {
    // The clock is set in milliseconds before the call, because entering stores the time in
    // seconds: 5,000,000 becomes 5000.
    Clock::set(5'000'000);
    expectAnswer(inArea(postFacFtingIntoBattle), 3205, kArea, 7, Posted, "'FT':120", 0);
    EXPECT_EQ(std::tie(war.secondsToCollisions, war.entryTime), std::tuple(120, 5000));

    // The scene request takes its target from the player's current map, so this must be set first.
    player().currentMapId = 20001;
    run({{postFacFtingSwitchScene,
          6,
          "{'to':20001}",
          {{"{'res':0,'usrs':[{'id':8}]}", "238:0"}, {"{'res':1}", "238:17"}, {"{'res':3}", "238:none"}}}});
    EXPECT_TRUE(CPlayersInfo::getInstance()->players.contains(8));
}

TEST_F(GuildWar, RequestsOnTheBattlefield) {
    // Kicking a member out passes only the member id; the 'AID' of 3 in its request comes from
    // this field.
    war.areaId = 3;
    expectAnswer(inArea(postFacFtingGetMembersList), 3206, kArea, 8, Posted,
                 "'TS':20,'CS':2,'ML':[{'ID':8,'NAME':'Li','L':30,'OS':1,'OCC':2},{'ID':9,'L':30.0}]",
                 FacFigMemInfo_s{0, {{8, "Li", 30, 1, 2}, {9}}, 20, 2});
    expectAnswer([] { postFacFtingKickOutMember(9); }, 3208, "{'ID':9,'AID':3}", 10, Posted, "'FT':5", 0);
    // 'FT' of 5 in the kick reply does not touch the countdown, unlike 'FT' in the answer to
    // entering.
    EXPECT_EQ(war.secondsToCollisions, 0);
    expectAnswer(inArea(postFacFtingLeaveFightingEndTime), 3225, kArea, 13, Dropped, "'T':45", 45);
    expectAnswer(inArea(postFacFtingGetLifes), 3223, kArea, 14, Dropped, "'LI':{'OT':1,'OL':2,'ET':3,'EL':4}",
                 FacFigRemainLifesInfo{1, 2, 3, 4});
    expectAnswer(inArea(postFacFtingGetEnemyList), 3222, kArea, 16, Posted, "'LT':7,'EL':[{'ID':5},{'ID':6}]",
                 FacFigEnemyInfo{0, {5, 6}, 7});
    expectAnswer(inArea(postFacFtingMyLifes), 3224, kArea, 17, Posted, "'LN':2", 2);
    expectAnswer([] { postFacFtingWin(80, 3); }, 3214, "{'BL':80,'ID':3}", 18, Posted, "'X':1", 0);
    // These two are only sent; no reply is scripted for them.
    run({{[] { postFacFtingNoticeFight(5, 3); }, 3211, "{'ID':5,'AID':3}"},
         {inArea(postFacFtingLeaveBattle), 3221, kArea}});
}

TEST_F(GuildWar, PushesOnTheBattlefield) {
    expectAnswer(postFacFtingUpdateMember, 3207, kPush, 9, Posted, "'O':1,'ID':8,'NAME':'Li','L':30,'OS':0,'OCC':2",
                 FacFigUpdateMemInfo{1, {8, "Li", 30, 0, 2}});
    expectAnswer(postFacFtingUpdateLifes, 3216, kPush, 15, Posted, "'OL':4,'EL':5", FacFigUpdateLifes{4, 5});
    expectAnswer(postSetFacFtingWin, 3214, kPush, 18, Posted, "'X':1", 0);
    // Being kicked out needs a readable message, even an empty one, whereas the defeat and the end
    // of the activity are announced even when the body is unreadable.
    run({{postFacFtingBeKickOut, 3209, kPush, {{kUnreadable, ""}, {kNoBody, "237/11:none"}}},
         {postFacFtingCollideStart, 3210, kPush, {{kNoBody, "237/12:none"}}},
         {PvpCommands::postFacFtingReloadPlayersInfo, 3212, kPush, {{"{'USRS':[]}", "214"}}},
         {postFacFtingLose, 3215, kPush, {{kUnreadable, "237/19:none"}}},
         {postFacFtingActivityEnd, 3217, kPush, {{kUnreadable, "237/20:none"}}}});
    EXPECT_TRUE(war.kickedOut);
}

}  // namespace
}  // namespace oblin::test
