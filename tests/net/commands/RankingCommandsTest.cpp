/*
 * Sends the three ranking requests, feeds each the same reply and compares the page published on
 * kRankingEvent. Since kReply says 'T':3 throughout, the Arena and Tower kinds can only come from
 * the command. An unreadable reply still delivers a page, holding just defaults.
 */
#include "net/commands/RankingCommands.h"

#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Rankings : public CommandTest, protected RankingCommands {};

TEST_F(Rankings, ThreeCommandsDeliverOneKindOfPage) {
    watch(kRankingEvent);
    const auto& page = capture<AllPlayerRankingInfo>(kRankingEvent, RankingEvent::Page);
    constexpr auto kReply =
        "{'RES':0,'ME':7,'T':3,'FS':[{'P':1,'V':2,'ID':3,'NA':'Ann','OCCU':0,'BN':'Owls','ZID':4,"
        "'UID':5,'TS':6,'FV':8},{'P':2.0}]}";
    const PlayerRankingInfo row{1, 2, 3, "Ann", 0, "Owls", 4};
    // Tower rows take their id from UID (5), not ID (3), and leave three fields at -1 although V,
    // OCCU and ZID are present.
    const PlayerRankingInfo towerRow{1, -1, 5, "Ann", -1, "Owls", -1, 3, 6, 8};

    exchange([] { postGetRankList(RankingList::Reputation, firstRankOfPage(3)); }, 28, "{'T':3,'F':21}", kReply);
    EXPECT_EQ(page, (AllPlayerRankingInfo{0, 7, RankingList::Reputation, {row, {}}}));
    exchange(postGetRankList_Arena, 2601, kNoBody, kReply);
    EXPECT_EQ(page, (AllPlayerRankingInfo{0, 7, RankingList::Arena, {row, {}}}));
    EXPECT_EQ(exchange([] { postClimbingGetRankingListInfo(11); }, 4407, "{'F':11}", kReply), "wait 218/0 unwait");
    EXPECT_EQ(page, (AllPlayerRankingInfo{0, 7, RankingList::Tower, {towerRow, {}}}));
    exchange(postGetRankList_Arena, 2601, kNoBody, kUnreadable);
    EXPECT_EQ(page, AllPlayerRankingInfo{});
}

}  // namespace
}  // namespace oblin::test
