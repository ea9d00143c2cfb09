// An area's contest screen by touch against the sandbox: bidding as leader and as member through the amount dialog,
// betting with the free chip and with yuanbao after a question that names the price, entering the battlefield and its
// refusals, and the winner.
#include "core/ResourceManager.h"
#include "engine/text/Label.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "screens/guildwar/AuctionQueryDialog.h"
#include "screens/guildwar/FactionFightingAuctionInfo_ListBoxWidget.h"
#include "screens/guildwar/GuildWarGame.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/DialogWidget.h"

namespace oblin::test {
namespace {

using Tag = FactionFightingUiLayer_Contest::Tag;
using Mode = FactionFightingUiLayer_Contest::Mode;
constexpr int kWealth = 1;

// Drives one area's contest screen against the sandbox. The helpers press buttons and read rows on
// the client, while the bids and the yuanbao are read from the sandbox, so a test can compare what
// is shown with what was booked.
class GuildWarContest : public GuildWarTest {
protected:
    // Null while the button is not shown, which is how the tests check what a rank or a phase
    // leaves out.
    Button* button(Tag tag) { return contestButton(game, tag); }
    // A failed ASSERT ends only this helper and the test runs on, so what must be there before the
    // next step is asserted again in the test itself.
    void press(Tag tag) {
        ASSERT_TRUE(pressContest(game, tag)) << "button " << static_cast<int>(tag) << " is not shown";
    }
    AuctionQueryDialog* dialog() { return game.find<AuctionQueryDialog>(); }
    // The qualified name is needed: this method hides the free function of the same name. The
    // amount dialog must be open already.
    void typeAmount(std::string_view typed) { ASSERT_TRUE(oblin::test::typeAmount(game, typed)); }
    std::size_t bidsSent() { return game.sandbox->requests(3201).size(); }
    // Gives -1 when the screen has no message list, to tell that from a list with no rows.
    int messageRows() { return contest()->messages() ? contest()->messages()->getItemCount() : -1; }
    // Writes bids straight into the sandbox's book, with no request from a client, so an open
    // screen learns of them only when it next asks. Each name must be that of a guild in the book.
    // The times rise by one from now, so no two bids of one call share a time.
    void otherBids(std::initializer_list<std::pair<std::string, int>> bidders) {
        std::int64_t at = game.sandbox->now();
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            for (const auto& [name, amount] : bidders) {
                const sandbox::Guild& guild = *book.named(name);
                book.wars[kValley].bids.push_back({guild.id, guild.name, amount, at++});
            }
        });
    }
    // A bidding between three guilds whose names come from other players; the hero's own has not bid.
    void openBidding(int rank) {
        enterWarCity();
        joinGuild("Dawnwatch", rank);
        setPhase(kValley, sandbox::kWarBidding);
        // The names hold what formatting or markup would act on, and one is too long for its
        // column. The amounts leave room for the hero's guild to climb: 900 leads, then 700 and
        // 300.
        otherBids({{"WWWWWWWWWWWWWWWWWWWWWWW", 900}, {"%s%n%d", 700}, {"[color=ff0000]Red Hand[/color]", 300}});
        openContest(kValley);
        ASSERT_EQ(contest()->mode(), Mode::Bidding);
    }
    // A guild of a long name and Dawnwatch are the sides; the hero stands with Dawnwatch.
    void openBetting(int rank = sandbox::kMember) {
        enterWarCity();
        joinGuild("Dawnwatch", rank);
        setPhase(kValley, sandbox::kWarBidding);
        // The bids go in before the phase changes to betting, because the sides come from them:
        // 900 makes side 1 and Dawnwatch's 500 side 2, while 100 is left out.
        otherBids({{"WWWWWWWWWWWWWWWWWWWWWWW", 900}, {"Dawnwatch", 500}, {"Silver Pines", 100}});
        setPhase(kValley, sandbox::kWarBetting);
        openContest(kValley);
        ASSERT_EQ(contest()->mode(), Mode::Betting);
    }
    // Row 0 is the newest. Without a row, or with one of another type, it gives an empty message
    // that is static so that the reference stays valid; the test then fails on the values and does
    // not crash.
    const SelfFactionBidMessageInfo& newestMessage() {
        static const SelfFactionBidMessageInfo kNone;
        auto* row = messageRows() > 0 ? dynamic_cast<FactionFightingAuctionInfo_ListBoxWidget*>(
                                            contest()->messages()->getItemObjectAtIndex(0))
                                      : nullptr;
        return row ? row->message() : kNone;
    }
    int yuanbao() { return game.sandbox->hero(Game::kHeroName).yuanbao; }
};

TEST_F(GuildWarContest, ALeaderBidsOnlyAnAmountAboveZeroAndSeesHisGuildRise) {
    openBidding(sandbox::kLeader);
    EXPECT_TRUE(game.shows("WWWWWWWWW")) << "a long name is cut to its column";
    EXPECT_TRUE(game.shows("%s%n%d"));
    EXPECT_TRUE(game.shows("[color=ff0000]Red")) << "markup shows as typed";
    ASSERT_TRUE(button(Tag::Bid));
    EXPECT_FALSE(button(Tag::AddYuanbao));
    EXPECT_FALSE(button(Tag::Enter));
    game.screenshot("guildwar-contest-bidding-leader");

    press(Tag::Bid);
    ASSERT_TRUE(dialog());
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_DIALOG_TITLE_AUCTION")));
    game.screenshot("guildwar-amount-dialog");
    // None of these is an amount above zero. Each leaves the dialog open for another try, and the
    // wait gives the tip time to go, so that the next round does not find the last one's.
    for (const std::string_view wrong : {"0", "-5", "", "abc"}) {
        typeAmount(wrong);
        const engine::Node* tip = game.findText(text("TIP_PLEASE_IMPORT_RIGHTFUL_NUMBER"));
        ASSERT_TRUE(tip) << wrong;
        EXPECT_FALSE(tip->worldBox().intersects(dialog()->worldBox())) << "the tip is not hidden by the dialog";
        EXPECT_TRUE(dialog()) << wrong;
        game.wait(1.6);
    }
    // Counted before the next amount is typed, so it speaks for the four wrong ones alone: the
    // client turns them down itself.
    EXPECT_EQ(bidsSent(), 0u);
    const int wealth = guild("Dawnwatch").wealth;
    // One more than the guild owns is the smallest amount it cannot pay. Unlike a wrong number,
    // this refusal closes the dialog.
    typeAmount(std::to_string(wealth + 1));
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_ERROR_1")));
    EXPECT_FALSE(dialog());
    game.wait(1.6);

    press(Tag::Bid);
    typeAmount("800");
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_BID_SUCCESS")));
    EXPECT_EQ(guild("Dawnwatch").wealth, wealth - 800);
    // The three bids of the other guilds are in the book too, but they add no row here.
    EXPECT_EQ(messageRows(), 1);
    EXPECT_EQ(newestMessage().name, Game::kHeroName);
    EXPECT_EQ(newestMessage().role, sandbox::kLeader);
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_POSITION_1")));
    EXPECT_TRUE(game.shows("800"));
    EXPECT_FALSE(button(Tag::Bid)) << "once the guild has bid its leader adds yuanbao";
    ASSERT_TRUE(button(Tag::AddYuanbao));
    press(Tag::AddYuanbao);
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_DIALOG_TITLE_YBAUCTION")));
    // Yuanbao counts one for one towards the bid, so 150 on top of 800 makes 950 and passes the
    // leading 900.
    typeAmount("150");
    EXPECT_EQ(yuanbao(), 1000 - 150);
    EXPECT_EQ(messageRows(), 2);
    EXPECT_TRUE(game.shows("950")) << "the guild's bid came to 950 and leads";
    game.screenshot("guildwar-contest-bidding-messages");
}

TEST_F(GuildWarContest, AMemberWaitsForHisLeadersBidAndThenAddsYuanbao) {
    openBidding(sandbox::kMember);
    EXPECT_FALSE(button(Tag::Bid));
    EXPECT_FALSE(button(Tag::AddYuanbao));
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_LEADER_NOT_BID")));
    game.screenshot("guildwar-contest-bidding-member");
    game.wait(2);

    // This time the hero's own guild bids, behind the client's back. The 2 seconds already waited
    // and the 8.5 that follow make 10.5, just past the screen's next request.
    otherBids({{"Dawnwatch", 400}});
    game.wait(8.5);
    game.settle();
    ASSERT_TRUE(button(Tag::AddYuanbao)) << "the screen asks again every 10 seconds";
    press(Tag::AddYuanbao);
    typeAmount("25");
    EXPECT_EQ(yuanbao(), 1000 - 25);
    // Dawnwatch's bid was entered last, so it is at the back. The 25 raises that same entry from
    // 400 to 425 and adds no second one.
    EXPECT_EQ(game.sandbox->guilds().wars[kValley].bids.back().amount, 425);
    EXPECT_EQ(newestMessage().name, Game::kHeroName);
    EXPECT_EQ(newestMessage().kind, 2);
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_POSITION_3")));
}

TEST_F(GuildWarContest, ABetIsAFreeChipAndThenYuanbaoAtThePriceTheQuestionNames) {
    openBetting();
    EXPECT_TRUE(game.shows("WWWWWWWW")) << "cut to its plate";
    EXPECT_TRUE(game.shows("Dawnwatch"));
    EXPECT_FALSE(game.shows("Silver Pines")) << "only the two best face each other";
    ASSERT_TRUE(button(Tag::ChipBet1));
    ASSERT_TRUE(button(Tag::ChipBet2));
    EXPECT_FALSE(button(Tag::YuanbaoBet1));
    // Selecting a side is apart from betting: side 2 stays selected here while the chip below goes
    // to side 1 by that side's own button.
    press(Tag::Side2);
    EXPECT_EQ(contest()->selectedSide(), 2);
    game.screenshot("guildwar-contest-betting");

    press(Tag::ChipBet1);
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_BET_SUCCESS")));
    EXPECT_FALSE(button(Tag::ChipBet1));
    EXPECT_FALSE(button(Tag::ChipBet2)) << "the one free chip is spent on either side";
    ASSERT_TRUE(button(Tag::YuanbaoBet1));
    ASSERT_TRUE(button(Tag::YuanbaoBet2));
    game.wait(1.6);

    for (const int price : {10, 20}) {
        press(Tag::YuanbaoBet1);
        EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_COST_YUANBAO_FOR_CHIP", price))) << game.shownTexts();
        if (price == 10) game.screenshot("guildwar-contest-bet-question");
        // Read while the question is still open, so the difference is what the yes alone has cost.
        // The price climbs with each bet, from 10 to 20.
        const int before = yuanbao();
        game.tapPicture(kOkCaption);
        game.settle();
        EXPECT_EQ(before - yuanbao(), price) << "the question named what was charged";
        game.wait(1.6);
    }
    // The free chip and the two bought ones count one each, whatever was paid for them.
    EXPECT_TRUE(game.shows("3")) << "side 1's total";

    // All his bets so far are on side 1. Side 2's button still puts its question, and the refusal
    // comes only after the yes.
    press(Tag::YuanbaoBet2);
    game.tapPicture(kOkCaption);
    game.settle();
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_ERROR_3203")));
    game.wait(1.6);
    press(Tag::YuanbaoBet2);
    const int before = yuanbao();
    game.tapPicture(kCancelCaption);
    game.settle();
    EXPECT_EQ(yuanbao(), before) << "a question answered no sends nothing";
}

TEST_F(GuildWarContest, EnteringIsAskedOnceAndARefusedSwitchLeavesThePlayerInHisCity) {
    openBetting();
    ASSERT_TRUE(button(Tag::Enter));
    const int city = player().currentMapId;
    // Leftovers of an earlier visit are planted in the shared war state, each unlike its fresh
    // value, so that the checks below prove that entering resets them.
    CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
    war.fightResult = GuildWarFightResult::Lost;
    war.kickedOut = true;
    war.collisionsEnabled = true;
    war.collisionCountdownStarted = true;

    // Entering takes two requests: 3205 asks for entry, and once that is granted 6 switches the
    // map. Earlier switches are counted first, and the refusal is set before the press, since it
    // meets the next switch.
    const std::size_t switches = game.sandbox->requests(6).size();
    game.sandbox->answerNext(6, R"({"res":1})");
    press(Tag::Enter);
    EXPECT_EQ(game.sandbox->requests(3205).size(), 1u);
    ASSERT_EQ(game.sandbox->requests(6).size(), switches + 1);
    EXPECT_EQ(game.sandbox->requests(6).back().body, R"({"to":9101})");
    EXPECT_TRUE(contest()) << "he stays on the contest screen";
    EXPECT_EQ(player().currentMapId, city);
    EXPECT_EQ(war.fightResult, GuildWarFightResult::None) << "a new visit inherits nothing of the last";
    EXPECT_FALSE(war.kickedOut);
    EXPECT_FALSE(war.collisionsEnabled);
    EXPECT_FALSE(war.collisionCountdownStarted);
    EXPECT_EQ(war.secondsToCollisions, 300 + 180);

    // The button is his again; a put-out member is refused and may try once more.
    const int me = uid();
    // The sandbox has a fighter for him only because the first entry was granted, though the
    // switch was refused.
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) { book.wars[kValley].fighter(me)->putOut = true; });
    press(Tag::Enter);
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_ERROR_3204")));
    // Refused at the entry itself, so no switch follows and the count stays where it was.
    EXPECT_EQ(game.sandbox->requests(6).size(), switches + 1);
    EXPECT_FALSE(contest()->isEntering());
    game.wait(1.6);
    // Called directly, twice in a row, so that no frame and no answer can come between. With the
    // two presses above, the entries asked for come to 3.
    contest()->onStartFighting();
    contest()->onStartFighting();
    game.settle();
    EXPECT_EQ(game.sandbox->requests(3205).size(), 3u) << "a second press before the answer asks nothing";
}

TEST_F(GuildWarContest, TheWinnerIsTheWinningSidesGuildWithItsEmblem) {
    openBetting();
    // Leaves the contest screen for the lobby, so that the tap on the card below opens it anew
    // with the winner known.
    game.tapPicture("9901001");
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
        sandbox::WarArea& area = book.wars[kValley];
        // Sides are numbered from 1 but stored from 0, so side 2 is sides[1], which is Dawnwatch
        // by its second-best bid.
        area.winner = 2;
        area.holder = area.sides[1];
        area.holderName = "Dawnwatch";
    });
    // The area is still in its fight phase, yet the screen shows the end, because a winner is
    // recorded.
    setPhase(kValley, sandbox::kWarFight);
    tapCard(kValley);
    ASSERT_TRUE(contest());
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_TIPS_ACTIVITY_END")));
    const auto* winner = dynamic_cast<engine::Label*>(game.findText("Dawnwatch"));
    ASSERT_TRUE(winner);
    // The label's origin lies half its height below the point 285 up the screen, so its middle is
    // at that point.
    EXPECT_EQ(winner->toWorld({}).y, contest()->toWorld({0, 285}).y - winner->height() / 2)
        << "the name stands on the winner's plate";
    EXPECT_TRUE(game.findPicture("900164")) << "side 2's emblem";
    EXPECT_FALSE(button(Tag::Enter));
    EXPECT_FALSE(button(Tag::ChipBet1));
    game.screenshot("guildwar-contest-winner");
}

}  // namespace
}  // namespace oblin::test
