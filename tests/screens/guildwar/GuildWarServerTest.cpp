// The sandbox runs each war area on its own clock and checks every bid, bet and entry from its own records, whatever a
// member's client sends; what it agreed to outlives a restart.
#include "core/notify/NotificationCenterEx.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/guildwar/GuildWar.h"
#include "net/NetworkManager.h"
#include "sandbox/features/GuildWar.h"
#include "screens/guild/GuildGame.h"

namespace oblin::test {
namespace {

constexpr int kValley = 9101;  // bids on Mondays from 20:00 to 20:10
constexpr int kPass = 9102;
// This is 20815 whole days of 86400 seconds after the epoch, and that day is a Monday, so adding
// 19 * kHour gives 19:00 on the valley's day for bids.
constexpr std::int64_t kMonday = 1798416000;  // 28 December 2026, midnight
constexpr std::int64_t kHour = 3600;
// Bids and bets number their payments separately: yuanbao is 2 in a bid but 1 in a bet, so a
// constant of one must not be passed to the other.
constexpr int kWealth = 1;
constexpr int kYuanbao = 2;
constexpr int kYuanbaoBet = 1;
constexpr int kChipBet = 2;

class GuildWarServer : public GuildTest {
protected:
    GuildWarServer() {
        enterCity();
        // Answers come back as events, not as return values. The latest area list and panels
        // replace the earlier ones, while bids, bets and entries are collected so that a helper
        // can tell an answer from none.
        listening.observe(kGuildWarEvent, [this](const NotifyData* data) {
            if (!data) return;
            switch (data->type<GuildWarEvent>()) {
                case GuildWarEvent::Areas: areas = *data->as<FactionStatusInfo>(); break;
                case GuildWarEvent::BiddingPanel: bidding = *data->as<FacFtingUiBidInfo>(); break;
                case GuildWarEvent::BettingPanel: betting = *data->as<FacFtingUiBetInfo>(); break;
                case GuildWarEvent::Bid: bids.push_back(*data->as<int>()); break;
                case GuildWarEvent::Bet: bets.push_back(*data->as<FacFigBetInfo>()); break;
                case GuildWarEvent::Entered: entries.push_back(*data->as<int>()); break;
                default: break;
            }
        });
    }
    void setPhase(int area, int phase) { game.sandbox->setWarPhase(area, phase); }
    // Drops earlier answers, posts the bid, lets the game settle and returns the last result code.
    // It gives -100 when no answer came, so a missing reply cannot pass for 0, which means
    // accepted.
    int bid(int area, int kind, int amount) {
        bids.clear();
        network().postFacFtingBid(area, kind, amount);
        game.settle();
        return bids.empty() ? -100 : bids.back();
    }
    // Bets on the valley alone, and returns the whole answer because the tests read its totals and
    // chips as well as its result.
    FacFigBetInfo bet(int kind, int side) {
        bets.clear();
        network().postFacFtingBet(kValley, kind, side);
        game.settle();
        return bets.empty() ? FacFigBetInfo{} : bets.back();
    }
    int enter() {
        entries.clear();
        network().postFacFtingIntoBattle(kValley);
        game.settle();
        return entries.empty() ? -100 : entries.back();
    }
    std::map<int, FactionFightingAreaStatusInfo> askAreas() {
        network().postFacFtingGetAreaStatus();
        game.settle();
        std::map<int, FactionFightingAreaStatusInfo> byId;
        for (const auto& area : areas.areas) byId[area.areaId] = area;
        return byId;
    }
    // Changes the rank in the server's book, which is where bids are judged. The hero must already
    // be in a guild, since both lookups are dereferenced.
    void setRank(int rank) {
        const int me = uid();
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) { book.guildOf(me)->member(me)->rank = rank; });
    }
    // Returns a copy, so a test that wants to change a war has to go through alterGuilds.
    sandbox::WarArea war(int area) { return game.sandbox->guilds().wars[area]; }
    int yuanbao() { return game.sandbox->hero(Game::kHeroName).yuanbao; }
    /// Bids of other guilds, as if their leaders had placed them.
    void otherBids(std::initializer_list<std::pair<std::string, int>> bidders) {
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            // Times count up from 1 in list order, so of two equal amounts the one listed first is
            // the earlier bid.
            std::int64_t at = 1;
            for (const auto& [name, amount] : bidders) {
                const sandbox::Guild& guild = *book.named(name);
                book.wars[kValley].bids.push_back({guild.id, guild.name, amount, at++});
            }
        });
    }

    FactionStatusInfo areas;
    FacFtingUiBidInfo bidding;
    FacFtingUiBetInfo betting;
    std::vector<int> bids;
    std::vector<FacFigBetInfo> bets;
    std::vector<int> entries;
    // Declared last and therefore destroyed first, before the fields that its callback writes to.
    Subscriptions listening;
};

TEST_F(GuildWarServer, EachAreaRunsThroughItsPhasesOnTheServersClock) {
    game.sandbox->setClock(kMonday + 19 * kHour);
    auto now = askAreas();
    // Asserted before the map is indexed, because operator[] would add a default entry for an area
    // that is absent.
    ASSERT_EQ(now.size(), 3u);
    EXPECT_EQ(now[kValley].phase, GuildWarPhase::Idle) << "bidding starts at 20:00";
    // Each row counts its seconds from the row before. From 19:00, 3600 leads to 20:00 with 600
    // left, 599 more to 20:09:59 with 1 left, and 1 more to 20:10:00, when betting begins. The
    // fight ends at 20:30, and the three and a half hours left run to midnight.
    const struct {
        int seconds;
        GuildWarPhase phase;
        int left;
    } steps[] = {
        {3600, GuildWarPhase::Bidding, 600},
        {599, GuildWarPhase::Bidding, 1},
        {1, GuildWarPhase::Betting, 300},
        {300, GuildWarPhase::Entry, 180},
        {180, GuildWarPhase::Ready, 120},
        {120, GuildWarPhase::Fight, 600},
        {600, GuildWarPhase::Ended, 3 * kHour + 30 * 60},
        {3 * kHour + 30 * 60, GuildWarPhase::Idle, 0},
    };
    for (const auto& step : steps) {
        game.sandbox->advanceClock(std::chrono::seconds(step.seconds));
        now = askAreas();
        SCOPED_TRACE(testing::Message() << "at " << game.sandbox->now() - kMonday);
        EXPECT_EQ(now[kValley].phase, step.phase);
        EXPECT_EQ(now[kValley].secondsLeft, step.left);
        EXPECT_EQ(now[kPass].phase, GuildWarPhase::Idle) << "it bids on Thursdays";
    }
}

TEST_F(GuildWarServer, BidsAreRefusedByRankPhaseAndPurseAndAddUpInMessages) {
    EXPECT_EQ(bid(kValley, kWealth, 100), 3209) << "no guild";
    joinGuild("Dawnwatch", sandbox::kMember);
    // The answer is 2 and not the 3201 that a plain member gets below for the same bid, so the
    // phase is checked before the rank.
    EXPECT_EQ(bid(kValley, kWealth, 100), 2) << "no bidding now";
    setPhase(kValley, sandbox::kWarBidding);
    const int wealth = guild("Dawnwatch").wealth;
    EXPECT_EQ(bid(kValley, kWealth, 100), 3201) << "a plain member spends no wealth";
    EXPECT_EQ(bid(kValley, kYuanbao, 10), 3209) << "nor adds before his guild has bid";

    setRank(sandbox::kManager);
    EXPECT_EQ(bid(kValley, kWealth, 0), 3212);
    EXPECT_EQ(bid(kValley, kWealth, -5), 3212);
    // One more than the guild owns is the smallest amount that its purse must refuse.
    EXPECT_EQ(bid(kValley, kWealth, wealth + 1), 1);
    // The refused bids above must leave no trace, neither an entry in the war nor a deduction from
    // the guild.
    EXPECT_TRUE(war(kValley).bids.empty());
    EXPECT_EQ(guild("Dawnwatch").wealth, wealth);

    EXPECT_EQ(bid(kValley, kWealth, 500), 0);
    setRank(sandbox::kMember);
    // Once the guild has bid, a plain member may add yuanbao of his own. It comes from his purse,
    // 1000 down to 950, and not from the guild's wealth.
    EXPECT_EQ(bid(kValley, kYuanbao, 50), 0);
    EXPECT_EQ(bid(kValley, kYuanbao, 5000), 1);
    EXPECT_EQ(guild("Dawnwatch").wealth, wealth - 500);
    EXPECT_EQ(yuanbao(), 950);
    setPhase(kPass, sandbox::kWarBidding);
    setRank(sandbox::kLeader);
    // The leader's rank and the phase of the pass both allow this bid, so only the guild's
    // standing bid for the valley can refuse it.
    EXPECT_EQ(bid(kPass, kWealth, 100), 3211) << "a guild bids for one area at a time";

    network().postFacFtingOpenMianUi(kValley);
    game.settle();
    ASSERT_EQ(bidding.bids.size(), 1u);
    EXPECT_EQ(bidding.bids[0].name, "Dawnwatch");
    // Wealth and yuanbao count alike, one for one: 500 + 50.
    EXPECT_EQ(bidding.bids[0].amount, 550);
    EXPECT_EQ(bidding.ownBid.rank, 1);
    ASSERT_EQ(bidding.messages.size(), 2u);
    EXPECT_EQ(bidding.messages[0].accumulated, 550) << "newest first";
    EXPECT_EQ(bidding.messages[0].kind, kYuanbao);
    // The message keeps the rank held when the bid was made, as the hero is leader by now.
    EXPECT_EQ(bidding.messages[1].role, sandbox::kManager);
    EXPECT_GT(bidding.messages[0].key, bidding.messages[1].key);
    EXPECT_EQ(bidding.secondsLeft, 600);
}

TEST_F(GuildWarServer, TheTwoBestFaceEachOtherAndOnlyTheirMembersEnter) {
    joinGuild("[color=ff0000]Red Hand[/color]", sandbox::kMember);
    setPhase(kValley, sandbox::kWarBidding);
    // Red Hand ties with Dawnwatch at 500 but bid later, so the hero's guild comes third and is no
    // side in the war.
    otherBids({{"Iron Vanguard", 900}, {"Dawnwatch", 500}, {"[color=ff0000]Red Hand[/color]", 500}});
    EXPECT_EQ(bet(kChipBet, 1).result, 2) << "no betting while they bid";
    setPhase(kValley, sandbox::kWarBetting);

    network().postFacFtingOpenMianUi(kValley);
    game.settle();
    ASSERT_EQ(betting.bids.size(), 2u);
    EXPECT_EQ(betting.bids[0].name, "Iron Vanguard");
    EXPECT_EQ(betting.bids[1].name, "Dawnwatch") << "the earlier of two equal bids";
    EXPECT_EQ(betting.ownBid.rank, -1);
    // Betting is open to a member of a guild that is no side, but entry is not.
    EXPECT_TRUE(betting.mayBet);
    EXPECT_FALSE(betting.mayEnter);
    EXPECT_EQ(betting.chips, 1);

    EXPECT_EQ(bet(kChipBet, 3).result, 3205);
    const FacFigBetInfo chip = bet(kChipBet, 1);
    EXPECT_EQ(chip.result, 0);
    EXPECT_EQ(chip.firstTotal, 1);
    EXPECT_EQ(chip.chips, 0);
    EXPECT_EQ(bet(kChipBet, 1).result, 3214) << "one free chip a war";
    EXPECT_EQ(bet(kYuanbaoBet, 2).result, 3203) << "he stays on his side";
    // Each yuanbao bet costs the row of the bets before it; past the table there are none.
    for (const int price : {10, 20, 40, 60, 100}) {
        const int before = yuanbao();
        const FacFigBetInfo paid = bet(kYuanbaoBet, 1);
        EXPECT_EQ(paid.result, 0);
        EXPECT_EQ(before - yuanbao(), price);
    }
    const FacFigBetInfo full = bet(kYuanbaoBet, 1);
    EXPECT_EQ(full.result, 3213);
    EXPECT_EQ(full.yuanbaoBets, 5);
    // One free chip and five yuanbao bets on side 1. The refused sixth adds nothing, and the
    // prices paid sum to 10 + 20 + 40 + 60 + 100 = 230.
    EXPECT_EQ(full.firstTotal, 6);
    EXPECT_EQ(war(kValley).bet(uid())->yuanbaoSpent, 230);

    EXPECT_EQ(enter(), 3204) << "a guild that is no side";
    const int me = uid();
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
        // Copied before the erase, which would leave a pointer into the old guild's members
        // dangling.
        sandbox::GuildMember self = *book.guildOf(me)->member(me);
        std::erase_if(book.guildOf(me)->members, [&](const sandbox::GuildMember& m) { return m.uid == me; });
        book.named("Dawnwatch")->members.push_back(self);
    });
    EXPECT_EQ(enter(), 0);
    // Entry is already possible while betting runs, so the whole of betting, 300 seconds, and of
    // the entry phase, 180, still lie ahead.
    EXPECT_EQ(CurFacFightingInfo::getInstance()->secondsToCollisions, 300 + 180);
    EXPECT_EQ(war(kValley).fighter(uid())->lives, sandbox::kWarLives);
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) { book.wars[kValley].fighter(me)->putOut = true; });
    EXPECT_EQ(enter(), 3204) << "put out";
    // The fighter is still put out, yet the code changes from 3204 to 3202, so the phase is
    // checked first.
    setPhase(kValley, sandbox::kWarIdle);
    EXPECT_EQ(enter(), 3202);
}

TEST_F(GuildWarServer, BidsAndBetsOutliveARestartAndTheSideWithLivesLeftHoldsTheArea) {
    joinGuild("Dawnwatch", sandbox::kLeader);
    setPhase(kValley, sandbox::kWarBidding);
    otherBids({{"Iron Vanguard", 300}});
    // 400 beats the 300 of Iron Vanguard, which makes Dawnwatch side 1.
    ASSERT_EQ(bid(kValley, kWealth, 400), 0);
    setPhase(kValley, sandbox::kWarBetting);
    ASSERT_EQ(bet(kYuanbaoBet, 1).result, 0);
    ASSERT_EQ(enter(), 0);
    // Taken after the bid, the bet and the entry, so that the comparison covers all three.
    sandbox::GuildBook before = game.sandbox->guilds();

    game.sandbox.restart();
    sandbox::GuildBook after = game.sandbox->guilds();
    EXPECT_TRUE(after.wars == before.wars);
    EXPECT_EQ(after.named("Dawnwatch")->wealth, before.named("Dawnwatch")->wealth);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).yuanbao, 990);

    // Only Dawnwatch, side 1, has entered: once the fight starts the other side has no lives.
    game.sandbox->advanceClock(std::chrono::seconds(300 + 180 + 120 - 1));
    // 599 seconds after betting began the area is still in its ready phase, one second short of
    // the fight, so nobody has won yet.
    EXPECT_EQ(war(kValley).winner, 0);
    game.sandbox->advanceClock(std::chrono::seconds(1));
    EXPECT_EQ(war(kValley).winner, 1);
    EXPECT_EQ(war(kValley).holderName, "Dawnwatch");
    game.sandbox->advanceClock(std::chrono::seconds(60));
    // A minute into the fight the result stands, and the one fighter who entered has lost no
    // lives.
    EXPECT_EQ(war(kValley).livesOf(1), sandbox::kWarLives);
    EXPECT_EQ(war(kValley).winner, 1);
}

}  // namespace
}  // namespace oblin::test
