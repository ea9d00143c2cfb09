// Two players in one guild: the game's own client leads it, a second client on the wire applies, is appointed,
// tries what his rank does not allow, and is removed.
#include "Client.h"
#include "screens/guild/FactionDonateUILayer.h"
#include "screens/guild/FactionListUILayer.h"
#include "screens/guild/FactionMainUILayer.h"
#include "screens/guild/FactionManagerMemberPage.h"
#include "screens/guild/GuildGame.h"

namespace oblin::test {
namespace {

constexpr int kSearch = 1103;
constexpr int kApply = 1105;
constexpr int kTransfer = 1108;
constexpr int kRemove = 1111;
constexpr int kDonateInfo = 1118;
constexpr int kJoinedOrRemoved = 1127;

class GuildPlayers : public GuildTest {
protected:
    void openManager() {
        reopen();
        turnPage();
        game.tapPicture("9805201");
    }
};

TEST_F(GuildPlayers, ALeaderAndAMemberOnTwoClients) {
    const int bea = game.sandbox->createHero("a1", "Bea");
    game.sandbox->alterHero("Bea", [](Sandbox::Hero& hero) { hero.level = 12; });
    openGuild();
    Client second(game.sandbox.ports().game);
    second.enterCity(bea);

    game.tapPicture("9805126");
    game.tap({400, 264});
    game.type("Twin Oaks");
    game.tapPicture(kOkCaption);
    ASSERT_TRUE(game.find<FactionMainUILayer>());

    const Json found = second.ask(kSearch, {{"NAME", "Twin Oaks"}, {"FA_ID", -1}});
    ASSERT_EQ(found["RES"], 0);
    EXPECT_EQ(second.ask(kApply, {{"FA_ID", found["FA_ID"]}})["RES"], 0);
    // A stand-in applies soon after a guild is founded.
    game.sandbox->advanceClock(std::chrono::seconds(11));
    ASSERT_EQ(guild("Twin Oaks").applications.size(), 2u);
    const int standIn = guild("Twin Oaks").applications.back().uid;

    game.tap(FactionUILayerBase::kCloseAt);
    openManager();
    game.tapText("Bea");
    game.tapPicture("9805173");
    // The only row left; the stand-in's name is cut to its column.
    game.tap({300, 368});
    game.tapPicture("9805173");
    EXPECT_EQ(guild("Twin Oaks").members.size(), 3u);
    second.ask(kDonateInfo);
    ASSERT_EQ(second.pushes(kJoinedOrRemoved).size(), 1u);

    game.tapPicture("9805123");
    game.tapText("Bea");
    game.tapPicture("9805138");
    game.tapPicture(kOkCaption);
    EXPECT_EQ(guild("Twin Oaks").member(bea)->rank, sandbox::kManager);

    EXPECT_EQ(second.ask(kRemove, {{"UID", standIn}})["RES"], 0);
    EXPECT_EQ(second.ask(kTransfer, {{"UID", bea}})["RES"], 4);
    EXPECT_EQ(second.ask(kRemove, {{"UID", uid()}})["RES"], 4);
    EXPECT_EQ(guild("Twin Oaks").leader()->uid, uid());
    EXPECT_EQ(guild("Twin Oaks").members.size(), 2u);

    game.tap(FactionUILayerBase::kCloseAt);
    turnPage();
    game.tapPicture("9805200");
    game.tap({548, 189});
    game.type("2");
    game.tapPicture("9805132");
    const Json donations = second.ask(kDonateInfo);
    ASSERT_EQ(donations["DV_TOD_LS"].size(), 1u);
    EXPECT_EQ(donations["DV_TOD_LS"][0]["NAME"], Game::kHeroName);
    EXPECT_EQ(donations["DV_TOD_LS"][0]["DEVOTE"], 200);

    game.tap(FactionUILayerBase::kCloseAt);
    openManager();
    game.tapPicture("9805123");
    game.tapText("Bea");
    game.tapPicture("9805140");
    game.tapPicture(kOkCaption);
    EXPECT_FALSE(guild("Twin Oaks").member(bea));
    second.ask(kDonateInfo);
    const std::vector<Json> news = second.pushes(kJoinedOrRemoved);
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0]["OPEN"], 2);
}

}  // namespace
}  // namespace oblin::test
