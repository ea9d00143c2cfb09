/*
 * Opens the guild's manager window from the main one and works through its applicants, members and
 * notice, as leader and as deputy. An order acts on the row selected before it, so a test taps a
 * name first and an action second. Orders that ask for confirmation go out after confirm(), and
 * their effect is then checked on the page, in host() or in the sandbox's guild book.
 */
#include "GuildGame.h"
#include "screens/guild/FactionMainUILayer.h"
#include "screens/guild/FactionManagerAffichePage.h"
#include "screens/guild/FactionManagerApplicantPage.h"
#include "screens/guild/FactionManagerMemberPage.h"
#include "screens/guild/FactionManagerUILayer.h"

namespace oblin::test {
namespace {

constexpr int kAudit = 1113;
constexpr int kChangeRole = 1116;
constexpr std::string_view kSetButton = "9805138";
constexpr std::string_view kRetractButton = "9805239";

class GuildManager : public GuildTest {
protected:
    // The rank must be one that may manage: for a plain member this button ends in a tip and no
    // manager opens.
    void openAs(const std::string& name, int rank) {
        enterCity();
        joinGuild(name, rank);
        reopen();
        tapOnPage(1, "9805201");
    }
    FactionManagerMemberPage& members() { return *game.find<FactionManagerMemberPage>(); }
    void confirm() { game.tapPicture(kOkCaption); }
};

TEST_F(GuildManager, TheLeaderAdmitsAppointsDemotesAndRemoves) {
    openAs("Far Meadow", 1);
    game.sandbox->alterGuilds([](sandbox::GuildBook& book) {
        book.named("Far Meadow")->applications.push_back({809003, "Vik Marsh", 18, 0});
    });
    // The application was added while the manager was already open, so the window is closed and
    // opened again to show it.
    game.tap(FactionUILayerBase::kCloseAt);
    tapOnPage(1, "9805201");
    ASSERT_TRUE(game.find<FactionManagerApplicantPage>());

    // Pressed with no row selected: the client answers with a tip and the audit log stays empty.
    game.tapPicture("9805173");
    EXPECT_TRUE(game.shows(text("FACTION_ERROR_MGR_NOSELECT")));
    EXPECT_TRUE(game.sandbox->requests(kAudit).empty());
    game.tapText("Vik Marsh");
    game.screenshot("guild-manager-applicants");
    game.tapPicture("9805173");
    EXPECT_TRUE(game.shows(text("FACTION_SUCCESS_MGR_APPLICANT_AUDIT")));
    EXPECT_TRUE(game.find<FactionManagerApplicantPage>()->applicants().rows().empty());
    EXPECT_TRUE(guild("Far Meadow").member(809003));

    game.tapPicture("9805123");
    ASSERT_TRUE(game.find<FactionManagerMemberPage>());
    const auto& rows = members().members().rows();
    // The newly admitted member stands at the end of the rows, which is why the checks read from
    // rbegin().
    ASSERT_EQ(rows.rbegin()->second.name, "Vik Marsh");
    EXPECT_EQ(rows.rbegin()->second.role, kFactionMember);

    game.tapText("Vik Marsh");
    game.tapPicture(kSetButton);
    game.screenshot("guild-manager-confirm");
    confirm();
    EXPECT_EQ(guild("Far Meadow").member(809003)->rank, sandbox::kManager);
    EXPECT_EQ(host().detail().members.rbegin()->second.role, kFactionManager);
    game.tapText("Vik Marsh");
    // The button follows the role of the selected member: a manager gets the retracting one, and
    // once he is demoted the appointing one is back.
    EXPECT_TRUE(game.findPicture(kRetractButton));
    game.screenshot("guild-manager-retract");
    game.tapPicture(kRetractButton);
    confirm();
    EXPECT_EQ(guild("Far Meadow").member(809003)->rank, sandbox::kMember);
    // One request for the appointment and one for its retraction.
    EXPECT_EQ(game.sandbox->requests(kChangeRole).size(), 2u);

    game.tapText("Vik Marsh");
    EXPECT_TRUE(game.findPicture(kSetButton));
    game.tapPicture("9805140");
    confirm();
    EXPECT_FALSE(guild("Far Meadow").member(809003));
    // Five are left with the hero among them; Vik Marsh had been the sixth.
    EXPECT_EQ(host().detail().members.size(), 5u);
    game.screenshot("guild-manager-leader");
}

TEST_F(GuildManager, NoActionReachesTheLeadersOwnRow) {
    openAs("Far Meadow", 1);
    game.tapPicture("9805123");
    game.tapText(Game::kHeroName);
    // All three actions are refused on the leader's own row before any question is asked, so there
    // is no dialog that could be confirmed by mistake.
    for (const std::string_view action : {"9805136", "9805138", "9805140"}) {
        game.tapPicture(action);
        EXPECT_TRUE(game.shows(text("FACTION_TIP_MGR_SELF")));
        EXPECT_FALSE(game.find<DialogWidget>());
    }
}

TEST_F(GuildManager, ADeputyRemovesOnlyThoseBelowHim) {
    openAs("Far Meadow", 2);
    game.tapPicture("9805123");
    // A deputy lacks two of the leader's three actions; removal is the one he keeps, and it is
    // limited by rank.
    EXPECT_FALSE(game.findPicture("9805136"));
    EXPECT_FALSE(game.findPicture(kSetButton));
    game.screenshot("guild-manager-deputy");
    // Read from the sandbox's book, so the test does not depend on who leads this guild.
    const std::string leader = guild("Far Meadow").leader()->name;
    game.tapText(leader);
    game.tapPicture("9805140");
    EXPECT_TRUE(game.shows(text("FACTION_TIP_MGR_RIGHT")));
    EXPECT_FALSE(game.find<DialogWidget>());
}

TEST_F(GuildManager, TheNoticeChangesOnlyOnceTheServerHasPostedIt) {
    openAs("Far Meadow", 1);
    game.tapPicture("9805214");
    auto* page = game.find<FactionManagerAffichePage>();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->notice().text(), "The last guild on the road, and the quietest.");
    game.tapPicture("9805233");
    game.tap({341, 233});
    // The old notice has 45 characters, so sixty presses empty the field, and the surplus ones
    // must do no harm on an empty field.
    game.backspace(60);
    game.type("Bells ring at nine.");
    game.screenshot("guild-manager-notice");
    game.tapPicture("9805231");
    EXPECT_TRUE(game.shows(text("FACTION_SUCCESS_MGR_AFFICHE")));
    // Reads through the pointer found at the start, which relies on the page staying the same
    // object while the notice is posted.
    EXPECT_EQ(page->notice().text(), "Bells ring at nine.");
    EXPECT_EQ(guild("Far Meadow").notice, "Bells ring at nine.");

    game.tap(FactionUILayerBase::kCloseAt);
    ASSERT_TRUE(game.find<FactionMainUILayer>());
    // The main window behind the manager shows the new notice without being reopened by the test.
    EXPECT_EQ(game.find<FactionMainUILayer>()->notice().text(), "Bells ring at nine.");
}

}  // namespace
}  // namespace oblin::test
