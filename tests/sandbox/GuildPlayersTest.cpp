// Two players in one guild, each on a real client of his own: the test's game founds and leads it, a second game
// finds it by name, applies, is admitted, appointed, refused what his rank does not allow, and removed, and sees
// each of these on his own screen.
#include "screens/guild/FactionMainUILayer.h"
#include "screens/guild/GuildGame.h"
#include "support/PlayersTest.h"

namespace oblin::test {
namespace {

constexpr int kApply = 1105;
constexpr int kTransfer = 1108;
constexpr int kRemove = 1111;

// The buttons and places that both players press.
constexpr std::string_view kCreateButton = "9805126";
constexpr std::string_view kSearchButton = "9805128";
constexpr std::string_view kApplyButton = "9805124";
constexpr std::string_view kManageButton = "9805201";
constexpr std::string_view kDonateButton = "9805200";
constexpr std::string_view kAdmitButton = "9805173";
constexpr std::string_view kMembersTab = "9805123";
constexpr std::string_view kAppointButton = "9805138";
constexpr std::string_view kRemoveButton = "9805140";
// A field that only the main screen has, and the donation screen's title.
constexpr std::string_view kMainField = "9805167";
constexpr std::string_view kDonateTitle = "9805117";
constexpr Vec2 kSearchBox{458, 47};

class GuildPlayers : public PlayersTest<GuildTest> {
protected:
    void openManager() {
        reopen();
        turnPage();
        game.tapPicture(kManageButton);
    }
    // The second player's swipe over his main screen's pager.
    static void turnPage(Peer& peer) { peer.ask("drag 760 183 620 183"); }
    using GuildTest::turnPage;
    static void close(Peer& peer) { peer.tap(FactionUILayerBase::kCloseAt); }
};

TEST_F(GuildPlayers, ALeaderAndAMemberOnTwoClients) {
    Peer bea(game, "Bea", 1, [](Sandbox::Hero& hero) {
        hero.level = 12;
        hero.camp = 1;
        hero.functions.insert(kGuildFunction);
    });
    openGuild();
    ASSERT_TRUE(bea.enterCity());

    game.tapPicture(kCreateButton);
    game.tap({400, 264});
    game.type("Twin Oaks");
    game.tapPicture(kOkCaption);
    ASSERT_TRUE(game.find<FactionMainUILayer>());

    // The new guild is on no page that Bea has loaded: her search asks the server.
    ASSERT_EQ(bea.ask("function " + std::to_string(kGuildFunction)), "ok");
    ASSERT_TRUE(bea.awaitPicture(kCreateButton)) << "Bea sees the list of guilds";
    bea.tap(kSearchBox);
    bea.ask("type Twin Oaks");
    ASSERT_TRUE(bea.tapPicture(kSearchButton));
    ASSERT_TRUE(bea.tapText("Twin Oaks"));
    ASSERT_TRUE(bea.tapPicture(kApplyButton));
    EXPECT_EQ(game.sandbox->requests(kApply).size(), 1u);
    // A stand-in applies soon after a guild is founded.
    game.sandbox->advanceClock(std::chrono::seconds(11));
    ASSERT_EQ(guild("Twin Oaks").applications.size(), 2u);
    const std::string standIn = guild("Twin Oaks").applications.back().name;

    game.tap(FactionUILayerBase::kCloseAt);
    openManager();
    game.tapText("Bea");
    game.tapPicture(kAdmitButton);
    // The only row left; the stand-in's name is cut to its column.
    game.tap({300, 368});
    game.tapPicture(kAdmitButton);
    EXPECT_EQ(guild("Twin Oaks").members.size(), 3u);
    EXPECT_TRUE(bea.awaitText(text("FACTION_JOINORKICK_1")));
    EXPECT_TRUE(bea.awaitPicture(kMainField)) << "Bea's open list turns into the main screen";
    EXPECT_TRUE(bea.awaitText("Twin Oaks"));

    game.tapPicture(kMembersTab);
    game.tapText("Bea");
    game.tapPicture(kAppointButton);
    game.tapPicture(kOkCaption);
    ASSERT_EQ(guild("Twin Oaks").member(bea.uid())->rank, sandbox::kManager);

    // Bea, now a manager, removes the stand-in, but neither the leader nor, by a forged order, his lead.
    turnPage(bea);
    ASSERT_TRUE(bea.tapPicture(kManageButton));
    ASSERT_TRUE(bea.tapPicture(kMembersTab));
    ASSERT_TRUE(bea.tapText(standIn.substr(0, 4)));
    ASSERT_TRUE(bea.tapPicture(kRemoveButton));
    ASSERT_TRUE(bea.tapPicture(kOkCaption));
    EXPECT_EQ(guild("Twin Oaks").members.size(), 2u);
    const std::size_t removals = game.sandbox->requests(kRemove).size();
    ASSERT_TRUE(bea.tapText(Game::kHeroName));
    ASSERT_TRUE(bea.tapPicture(kRemoveButton));
    EXPECT_TRUE(bea.shows(text("FACTION_TIP_MGR_RIGHT")));
    EXPECT_EQ(game.sandbox->requests(kRemove).size(), removals) << "a refused removal is never sent";
    EXPECT_EQ(bea.ask("forgeTransfer " + std::to_string(bea.uid())), "4");
    EXPECT_EQ(game.sandbox->requests(kTransfer).size(), 1u);
    EXPECT_EQ(guild("Twin Oaks").leader()->uid, uid());
    EXPECT_EQ(guild("Twin Oaks").members.size(), 2u);
    bea.screenshot("guild-players-deputy");
    close(bea);

    game.tap(FactionUILayerBase::kCloseAt);
    turnPage();
    game.tapPicture(kDonateButton);
    game.tap({548, 189});
    game.type("2");
    game.tapPicture("9805132");
    EXPECT_EQ(guild("Twin Oaks").member(uid())->lifetime, 200);

    // Bea's donation list, opened afterwards, shows the leader's gift.
    turnPage(bea);
    ASSERT_TRUE(bea.tapPicture(kDonateButton));
    ASSERT_TRUE(bea.awaitPicture(kDonateTitle));
    EXPECT_TRUE(bea.awaitText(Game::kHeroName));
    EXPECT_TRUE(bea.shows("200"));
    bea.screenshot("guild-players-donations");
    close(bea);

    game.tap(FactionUILayerBase::kCloseAt);
    openManager();
    game.tapPicture(kMembersTab);
    game.tapText("Bea");
    game.tapPicture(kRemoveButton);
    game.tapPicture(kOkCaption);
    EXPECT_FALSE(guild("Twin Oaks").member(bea.uid()));
    EXPECT_TRUE(bea.awaitText(text("FACTION_JOINORKICK_2")));
    EXPECT_TRUE(bea.awaitPicture(kCreateButton)) << "Bea sees the list again";
}

}  // namespace
}  // namespace oblin::test
