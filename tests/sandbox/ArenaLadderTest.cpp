// The offline arena's ladder as the server keeps it: every hero's and every stored rival's rank, the logs of both
// sides, the day's challenges and purchases, across duels, refusals, a new day and a restart.
#include "Client.h"

namespace oblin::test {
namespace {

constexpr int kRivals = 12;
constexpr int kWeakestRival = 9112;  // the twelfth
constexpr int kArenaMap = 10003;

// The ranks are what the caller believes. The server refuses a challenger whose own rank is stale,
// so a test must keep count of the swaps itself.
Json challenge(Client& client, int me, int myRank, int rival, int rivalRank) {
    return client.ask(2605, {{"SR", myRank}, {"S", me}, {"T", rival}, {"TR", rivalRank}});
}

// Ann starts at 13 and Bea at 14. Bea beats Ann: 13 is Bea, 14 Ann. Ann beats the twelfth: 12 is
// Ann, and 9112 drops to 14. A win swaps the two ranks, whatever lies between them.
TEST_F(InCity, DuelsMoveHeroesAndStoredRivalsAndBothSidesKeepThemAcrossARestart) {
    const int bea = sandbox->createHero("a2", "Bea");
    Client second(sandbox.ports().game);
    second.enterCity(bea, "a2");

    // The first 2600 puts a hero at the foot of the ladder, so Ann must ask before Bea for 13 and
    // 14 to hold. CL then offers the five ranks just above.
    const Json first = client.ask(2600);
    EXPECT_EQ(first["AWARD"]["CR"], kRivals + 1);
    EXPECT_EQ(first["CC"], 5);
    EXPECT_EQ(column(first["CL"], "RT"), (std::vector{8, 9, 10, 11, 12}));
    EXPECT_EQ(second.ask(2600)["AWARD"]["CR"], kRivals + 2);

    // Map 10003 waits for a granted challenge.
    EXPECT_EQ(second.ask(6, {{"to", kArenaMap}})["res"], 1);
    EXPECT_EQ(challenge(second, bea, kRivals + 1, uid, kRivals + 1)["RES"], 1) << "his own rank is stale";
    EXPECT_EQ(challenge(second, bea, kRivals + 2, bea, kRivals + 2)["RES"], 4) << "not himself";
    EXPECT_EQ(second.ask(2606, {{"W", 0}, {"T", uid}})["RES"], 1) << "no duel was granted";

    const Json granted = challenge(second, bea, kRivals + 2, uid, kRivals + 1);
    ASSERT_EQ(granted["RES"], 0);
    EXPECT_EQ(granted["IF"]["NM"], "Ann");
    EXPECT_EQ(granted["IF"]["OCCU"], 0);
    EXPECT_GT(granted["IF"]["LF"].get<int>(), 0);
    EXPECT_TRUE(granted["IF"]["OB"].is_number_float());
    // The grant opens the map that answered 1 before.
    EXPECT_EQ(second.ask(6, {{"to", kArenaMap}})["res"], 0);
    // W 0 reports a victory, after which the two ranks have changed hands.
    const Json won = second.ask(2606, {{"W", 0}, {"T", uid}});
    EXPECT_EQ(won["RES"], 0);
    EXPECT_EQ(won["A"], (Json{{{"id", 1}, {"count", 300}}, {{"id", 4}, {"count", 10}}}));

    // Ann beats the weakest stored rival, who stood above her now.
    const Json again = client.ask(2600);
    EXPECT_EQ(again["AWARD"]["CR"], kRivals + 2);
    // Ann's log has the duel though Bea both asked for and reported it; RANKING is the rank Ann
    // fell to.
    EXPECT_EQ(again["FR"][0]["CF"], 1);
    EXPECT_EQ(again["FR"][0]["RIVALNAME"], "Bea");
    EXPECT_EQ(again["FR"][0]["RESUTL"], 0);
    EXPECT_EQ(again["FR"][0]["RANKING"], kRivals + 2);
    ASSERT_EQ(challenge(client, uid, kRivals + 2, kWeakestRival, kRivals)["RES"], 0);
    EXPECT_EQ(client.ask(2606, {{"W", 0}, {"T", kWeakestRival}})["RES"], 0);
    EXPECT_EQ(client.ask(2606, {{"W", 0}, {"T", kWeakestRival}})["RES"], 1) << "reported once";

    sandbox.restart();
    Client ann(sandbox.ports().game);
    ann.enterCity(uid);
    const Json kept = ann.ask(2600);
    EXPECT_EQ(kept["AWARD"]["CR"], kRivals);
    // One of five is spent: Bea's challenge cost Ann nothing. Both duels are in the log, the
    // newest first.
    EXPECT_EQ(kept["CC"], 4);
    EXPECT_EQ(kept["FR"].size(), 2u);
    EXPECT_EQ(kept["FR"][0]["RIVALNAME"], "Tam");
    EXPECT_EQ(column(kept["CL"], "RT"), (std::vector{7, 8, 9, 10, 11}));
    EXPECT_EQ(sandbox->hero("Bea").arena.rank, kRivals + 1);
    // F is the first rank wanted: from 1, index 9 is rank 10, and from 11 the page ends with the
    // ladder's fourteenth.
    const Json board = ann.ask(28, {{"T", 2}, {"F", 1}});
    EXPECT_EQ(board["ME"], kRivals);
    EXPECT_EQ(board["FS"][9]["ID"], kWeakestRival - 2);  // the tenth place
    const Json page = ann.ask(28, {{"T", 2}, {"F", 11}});
    EXPECT_EQ(column(page["FS"], "ID"), (std::vector{kWeakestRival - 1, uid, bea, kWeakestRival}));
}

TEST_F(InCity, ChallengesAreBoughtUpToTheDaysLimitAndRenewedTheNextDay) {
    // Purchases cost 10, then 20: 25 pays for the first and leaves 15, too little for the second.
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.yuanbao = 25; });
    EXPECT_EQ(client.ask(2604)["RES"], 3) << "not on the ladder yet";
    EXPECT_EQ(client.ask(2600)["AC"], 10);
    EXPECT_EQ(client.ask(2604), (Json{{"RES", 0}, {"COUNT", 6}, {"GOLD", 20}}));
    EXPECT_EQ(ann().yuanbao, 15);
    EXPECT_EQ(client.ask(2604)["RES"], 1) << "short of yuanbao";
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.yuanbao = 500; });
    EXPECT_EQ(client.ask(2604)["RES"], 0);
    EXPECT_EQ(client.ask(2604)["RES"], 2) << "more takes a VIP level";
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.vip = 5; });
    // VIP 0 allowed two purchases and VIP 5 allows five, so three more go through. COUNT then is
    // the daily 5 plus 5 bought, and GOLD 0 offers no further price.
    for (int bought = 3; bought <= 5; ++bought) EXPECT_EQ(client.ask(2604)["RES"], 0);
    EXPECT_EQ(client.ask(2604), (Json{{"RES", 4}, {"COUNT", 10}, {"GOLD", 0}}));

    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.arena.challengesLeft = 0; });
    const int rank = client.ask(2600)["AWARD"]["CR"];
    EXPECT_EQ(challenge(client, uid, rank, kWeakestRival, kRivals)["RES"], 3);
    // A day later both the challenges and the price start over, though five were bought.
    sandbox->advanceClock(std::chrono::hours(24));
    const Json renewed = client.ask(2600);
    EXPECT_EQ(renewed["CC"], 5);
    EXPECT_EQ(renewed["AC"], 10);
}

TEST_F(InCity, TheLuckyRanksAreTenDifferentOnesOfTheLadder) {
    client.ask(2600);
    const Json lucky = client.ask(2602);
    EXPECT_EQ(lucky["RES"], 0);
    for (const char* list : {"OL", "NL"}) {
        const std::vector<int> ranks = column(lucky[list], "RANK");
        EXPECT_EQ(ranks.size(), 10u);
        EXPECT_EQ(std::set<int>(ranks.begin(), ranks.end()).size(), ranks.size());
        // Twelve rivals and Ann make 13 ranks, so ten different ones must fit in 1 to 13.
        for (const int rank : ranks) EXPECT_TRUE(rank >= 1 && rank <= kRivals + 1) << rank;
    }
    EXPECT_FALSE(lucky["OL"][0]["NAME"].get<std::string>().empty());
}

}  // namespace
}  // namespace oblin::test
