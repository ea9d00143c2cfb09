// The guild war's lobby by touch: a card for each area as the sandbox's clock has it, the help texts, and the way
// into an area's contest screen that a guild holding an area does not get while the others bid.
#include "core/ResourceManager.h"
#include "engine/text/Label.h"
#include "screens/activity/ActivityUILayer.h"
#include "screens/guildwar/GuildWarGame.h"
#include "screens/guildwar/WarHelpPanel.h"
#include "support/CitySteps.h"

namespace oblin::test {
namespace {

using CardTag = FactionMainItemUiLayer::Tag;

class GuildWarLobby : public GuildWarTest {};

TEST_F(GuildWarLobby, TheActivitiesLeadToACardForEachAreaAsItStands) {
    enterWarCity();
    setHolder(kLake, "%s%n%d");
    setPhase(kValley, sandbox::kWarBidding);
    tapFunction(game, kActivities);
    ASSERT_TRUE(game.find<ActivityUILayer>());
    // Looked up again at each use, because the tile may not be there until the list has been
    // dragged to it.
    const auto warTile = [&] { return game.findPicture("13204308"); };
    // Drags until the tile exists and stands at 90 or higher, where it can be tapped. The null
    // test must come first, and six drags are the limit, so a missing tile fails the test and does
    // not hang it.
    for (int drags = 0; drags < 6 && (!warTile() || warTile()->toWorld({}).y < 90); ++drags) {
        game.drag({200, 150}, {200, 330});
        game.wait(0.5);
    }
    game.tapPicture("13204308");
    game.tapPicture("9805274");
    game.settle();
    ASSERT_TRUE(lobby());
    EXPECT_FALSE(game.find<ActivityUILayer>());

    FactionMainItemUiLayer* bidding = card(kValley);
    ASSERT_TRUE(bidding && card(kPass) && card(kLake));
    EXPECT_EQ(textOf(bidding, CardTag::Phase), text("FACTION_MAIN_ITEM_BIT"));
    EXPECT_EQ(textOf(bidding, CardTag::Time), text("FACTION_MAIN_ITEM_TIME", 0, 10, 0));
    game.wait(2.05);
    EXPECT_EQ(textOf(bidding, CardTag::Time), text("FACTION_MAIN_ITEM_TIME", 0, 9, 57)) << "it counts down";

    // The pass has no phase running, so its card names the day and the hours of its bidding: 20:00
    // to 20:10, the same ten minutes that the valley's card counts down.
    EXPECT_EQ(textOf(card(kPass), CardTag::Phase), text("FACTIONFIGHTING_BID_TIME", text("CHINESE_THURSDAY")));
    EXPECT_EQ(textOf(card(kPass), CardTag::Time), text("CHINESE_THURSDAY") + ":20:00~20:10");
    EXPECT_TRUE(game.shows("%s%n%d")) << "the holder's name, as typed";
    EXPECT_TRUE(game.shows(text("FACTION_MAIN_ITEM_TITLE_DEFAULT")));
    EXPECT_TRUE(game.findPicture("12701019")) << "the holder's badge";
    game.screenshot("guildwar-lobby");

    game.tapPicture("12701023");
    ASSERT_TRUE(game.findTag(kWarHelpTag));
    // The first line of one help and the last line of the other tell the two apart when the second
    // opens over the first.
    EXPECT_TRUE(game.shows(warHelpLines(WarHelp::Lobby).front()));
    game.screenshot("guildwar-lobby-help");
    game.tapPicture("12701022");
    EXPECT_TRUE(game.shows(warHelpLines(WarHelp::Rules).back())) << "the other help replaces it";
    EXPECT_FALSE(game.shows(warHelpLines(WarHelp::Lobby).front()));
    game.tap({400, 30});
    EXPECT_FALSE(game.findTag(kWarHelpTag)) << "a touch elsewhere closes it";

    game.tapPicture("9905116");
    EXPECT_FALSE(lobby());
}

TEST_F(GuildWarLobby, ABiddingCardRefusesOnlyAGuildThatHoldsAnArea) {
    enterWarCity();
    setPhase(kValley, sandbox::kWarBidding);
    setPhase(kPass, sandbox::kWarBetting);
    // The lake's holder is Dawnwatch from the start, but the hero joins that guild only later, so
    // the same bidding card is first open to him and then refuses him.
    setHolder(kLake, "Dawnwatch");
    openContest(kValley);
    EXPECT_EQ(contest()->areaId(), kValley) << "no guild, no refusal";
    game.tap({727, 445});
    EXPECT_FALSE(contest());
    game.tap({754, 461});
    EXPECT_FALSE(lobby()) << "the way out leads through the contest screen and the lobby";

    joinGuild("Dawnwatch", sandbox::kMember);
    openLobby();
    // Only the card is tapped here, since openContest would fail the test when no contest screen
    // comes up.
    tapCard(kValley);
    EXPECT_TRUE(game.shows(text("FACTIONFIGHTING_FACTION_IS_OCCUPY")));
    EXPECT_FALSE(contest());
    tapCard(kPass);
    ASSERT_TRUE(contest()) << "betting is open to all";
    EXPECT_EQ(contest()->areaId(), kPass);
    // The first tap falls inside the contest screen and must leave it open; the second, at x 775,
    // falls beside it and closes it, but not the lobby beneath.
    game.tap({400, 240});
    EXPECT_TRUE(contest());
    game.tap({775, 240});
    EXPECT_FALSE(contest()) << "a tap on the dimmed lobby around it closes it";
    EXPECT_TRUE(lobby());
}

TEST_F(GuildWarLobby, ACountdownAtItsEndAsksAgainASecondLaterAndTheCardMovesOn) {
    enterWarCity();
    setPhase(kValley, sandbox::kWarBidding);
    // The bidding lasts 600 seconds, so 599 leave the card a single second to show.
    game.sandbox->advanceClock(std::chrono::seconds(599));
    openLobby();
    FactionMainItemUiLayer* bidding = card(kValley);
    ASSERT_TRUE(bidding);
    EXPECT_EQ(textOf(bidding, CardTag::Time), text("FACTION_MAIN_ITEM_TIME", 0, 0, 1));
    // Moves only the sandbox's clock, so the server is betting by the time the card asks. The card
    // counts on by itself from 1 to 0 and then to -1: after 1.5 seconds it has not asked yet,
    // after 2.2 it has.
    game.sandbox->advanceClock(std::chrono::seconds(1));
    game.wait(1.5);
    EXPECT_EQ(textOf(bidding, CardTag::Phase), text("FACTION_MAIN_ITEM_BIT")) << "not before a second below zero";
    game.wait(0.7);
    game.settle();
    // The card is looked up again from here on, so the checks do not rest on the old pointer
    // outliving a refresh.
    EXPECT_EQ(textOf(card(kValley), CardTag::Phase), text("FACTION_MAIN_ITEM_BET"));
    EXPECT_EQ(textOf(card(kValley), CardTag::Time), text("FACTION_MAIN_ITEM_TIME", 0, 4, 59))
        << "the whole betting, less what the card has counted since";

    // Gathering on the field shows no time; an idle area's refresh keeps the card as it was.
    setPhase(kValley, sandbox::kWarPreparation);
    game.sandbox->advanceClock(std::chrono::seconds(0));
    // The test sends the status request itself, as a card without a time has no countdown to wait
    // for.
    network().postUpdateFacFtingGetAreaStatus();
    game.settle();
    EXPECT_EQ(textOf(card(kValley), CardTag::Phase), text("FACTION_MAIN_ITEM_FIGHT_ENTER"));
    EXPECT_EQ(textOf(card(kValley), CardTag::Time), "<hidden>");
    setPhase(kValley, sandbox::kWarIdle);
    network().postUpdateFacFtingGetAreaStatus();
    game.settle();
    EXPECT_EQ(textOf(card(kValley), CardTag::Phase), text("FACTION_MAIN_ITEM_FIGHT_ENTER"));
}

}  // namespace
}  // namespace oblin::test
