/*
 * Drives the guild's main window by touch and compares what it draws, what the client's host()
 * holds and what the sandbox's guild book records. The fixture enters the city, joins a guild at a
 * given rank and reopens the window; a test then turns pages until the button it wants is in view.
 * Counting the sandbox's logged requests shows whether a tap reached the server or was settled on
 * the client. main() looks the layer up on each call, so it has to be called while the window is
 * open.
 */
#include "GuildGame.h"
#include "screens/guild/FactionDonateUILayer.h"
#include "screens/guild/FactionListUILayer.h"
#include "screens/guild/FactionMainUILayer.h"
#include "screens/guild/FactionManagerUILayer.h"
#include "ui/kit/UiSlidePage.h"

namespace oblin::test {
namespace {

// Message numbers under which the sandbox logs requests; an empty log proves that a tap sent
// nothing.
constexpr int kImpeach = 1120;
constexpr int kQuit = 1109;
constexpr std::string_view kImpeachButton = "9805202";

class GuildMain : public GuildTest {
protected:
    // The reopen comes last so that the window is built from the guild just joined.
    void openAs(const std::string& name, int rank) {
        enterCity();
        joinGuild(name, rank);
        reopen();
    }
    FactionMainUILayer& main() { return *game.find<FactionMainUILayer>(); }
};

TEST_F(GuildMain, ShowsTheGuildItsMembersInServerOrderAndItsNotice) {
    openAs("Open Gate", 6);
    ASSERT_TRUE(game.find<FactionMainUILayer>());
    game.wait(0.6);
    game.screenshot("guild-main-notice");
    EXPECT_TRUE(game.shows("Open Gate"));
    EXPECT_TRUE(game.shows("9/20"));
    EXPECT_TRUE(game.shows("800/1000"));
    EXPECT_EQ(main().notice().text(), "Everyone is welcome: apply and you are in.");
    const auto& rows = main().members().rows();
    // Stops the test on a wrong count, since the iterators below need at least two rows.
    ASSERT_EQ(rows.size(), 9u);
    EXPECT_EQ(rows.begin()->second.role, kFactionLeader);
    EXPECT_EQ(std::next(rows.begin())->second.role, kFactionManager);
    EXPECT_EQ(rows.rbegin()->second.name, Game::kHeroName);
    EXPECT_EQ(host().detail().members.size(), 9u);

    turnPage();
    EXPECT_EQ(main().pager().getCurrentPage(), 1);
    game.screenshot("guild-main-actions");
    turnPage();
    EXPECT_EQ(main().pager().getCurrentPage(), 2);
    game.screenshot("guild-main-activity");
}

TEST_F(GuildMain, AButtonOfAnUnseenPageTakesNoTouch) {
    openAs("Open Gate", 6);
    turnPage();
    turnPage();
    // Tapped by position, because no picture is in view to aim at: the last page is shown now. Two
    // empty request logs and the window still standing show that nothing behind it took the
    // touches.
    game.tap({482, 127});
    game.tap({482, 13});
    EXPECT_TRUE(game.sandbox->requests(kImpeach).empty());
    EXPECT_TRUE(game.sandbox->requests(kQuit).empty());
    EXPECT_TRUE(game.find<FactionMainUILayer>());
}

TEST_F(GuildMain, AMemberImpeachesTheAbsentLeaderAndManagesAfterwards) {
    openAs("Open Gate", 6);
    turnPage();
    game.tapPicture("9805201");
    EXPECT_TRUE(game.shows(text("FACTION_TIP_ROLE")));
    EXPECT_FALSE(game.find<FactionManagerUILayer>());

    game.tapPicture(kImpeachButton);
    EXPECT_TRUE(game.shows(text("FACTION_SUCCESS_DELATE")));
    ASSERT_TRUE(game.find<FactionMainUILayer>());
    EXPECT_EQ(host().role(), kFactionLeader);
    // The client's role and the sandbox's rank have constants of their own, so each side is
    // compared with its own.
    EXPECT_EQ(guild("Open Gate").member(uid())->rank, sandbox::kLeader);

    // The window stands at its first page again after the impeachment, so the buttons need another
    // turn.
    turnPage();
    game.tapPicture(kImpeachButton);
    EXPECT_TRUE(game.shows(text("FACTION_TIP_DELATE")));
    // Still the one request from before: the new leader's own press ends in a tip on the client.
    EXPECT_EQ(game.sandbox->requests(kImpeach).size(), 1u);
    game.tapPicture("9805201");
    EXPECT_TRUE(game.find<FactionManagerUILayer>());
}

TEST_F(GuildMain, ALeaderWhoIsThereCannotBeImpeached) {
    openAs("Dawnwatch", 6);
    turnPage();
    game.tapPicture(kImpeachButton);
    EXPECT_TRUE(game.shows(text("FACTION_ERROR_DELATE")));
    EXPECT_EQ(host().role(), kFactionMember);
}

TEST_F(GuildMain, TheLastMemberToLeaveEndsTheGuild) {
    // Opened without joining first, since founding a guild is for a player who has none.
    openGuild();
    game.tapPicture("9805126");
    game.tap({400, 264});
    game.type("Lone Star");
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows(text("FACTION_SUCCESS_CREATE")));
    ASSERT_TRUE(game.find<FactionMainUILayer>());
    EXPECT_EQ(host().role(), kFactionLeader);

    turnPage();
    game.tapPicture("9805204");
    EXPECT_TRUE(game.shows(text("FACTION_TIP_QUIT_DISMISS")));
    game.screenshot("guild-quit");
    game.tapPicture(kOkCaption);
    EXPECT_TRUE(game.shows(text("FACTION_SUCCESS_QUIT")));
    // With its one member gone the guild leaves the sandbox's book too, and the client drops its
    // whole guild system instead of falling back to the main window.
    EXPECT_FALSE(game.find<FactionSys>());
    EXPECT_FALSE(game.sandbox->guilds().named("Lone Star"));
}

TEST_F(GuildMain, OtherGuildsAndDonationsAreOneSwipeAway) {
    openAs("Dawnwatch", 6);
    turnPage();
    game.tapPicture("9805203");
    ASSERT_TRUE(game.find<FactionListUILayer>());
    // Both buttons exist but are hidden from a player who already has a guild; a missing child
    // would be dereferenced here, not reported.
    EXPECT_FALSE(game.find<FactionListUILayer>()->childByTag(FactionListUILayer::kJoinTag)->isVisible());
    EXPECT_FALSE(game.find<FactionListUILayer>()->childByTag(FactionListUILayer::kCreateTag)->isVisible());
    game.tap(FactionUILayerBase::kCloseAt);
    ASSERT_TRUE(game.find<FactionMainUILayer>());
    turnPage();
    game.tapPicture("9805200");
    EXPECT_TRUE(game.find<FactionDonateUILayer>());
    game.tap(FactionUILayerBase::kCloseAt);
    // The first close shuts the donations, this second one the main window behind them.
    game.tap(FactionUILayerBase::kCloseAt);
    EXPECT_FALSE(game.find<FactionSys>());
}

TEST_F(GuildMain, OtherPlayersTextShowsAsTypedOnOneLineAndWithinItsPlace) {
    enterCity();
    joinGuild("Harbour Lights", 6);
    std::string longName;
    // One character of three UTF-8 bytes per round, so the name grows to 150 characters in 450
    // bytes.
    for (int i = 0; i < 150; ++i) longName += "\xE9\xBE\x8D";
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
        sandbox::Guild& harbour = *book.named("Harbour Lights");
        // The reference was taken under the old name and stays usable after the renaming. The
        // added bytes are a control character and one that cannot occur in UTF-8.
        harbour.name = longName + "\x01\xFF";
        // Mixes markup, format specifiers, a line break, a tab and a lead byte without its
        // follower. The notice must come out the same except for the tab, which turns into a
        // space.
        harbour.notice = "[color=ff0000]Red[/color] %s%n%d\nsecond\tline\n\xC3";
        harbour.members.front().name = "Tab\tbed [b]bold[/b] %s%n and a name much too long for its column";
    });
    reopen();
    auto& screen = main();
    const auto* title = screen.childByTag<engine::Label>(FactionMainUILayer::kTitleTag);
    ASSERT_TRUE(title);
    EXPECT_LE(title->width(), FactionMainUILayer::kWidestTitle);
    EXPECT_EQ(screen.notice().text(), "[color=ff0000]Red[/color] %s%n%d\nsecond line\n\xC3");
    // Cut to its column, where it would run into the next.
    EXPECT_TRUE(game.shows("Tab bed [b"));
    game.screenshot("guild-main-hostile");
}

}  // namespace
}  // namespace oblin::test
