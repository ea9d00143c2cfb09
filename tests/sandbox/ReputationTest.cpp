// Reputation ranks: the salary once a day, and promotion only to who qualifies and pays.
#include "Client.h"

namespace oblin::test {
namespace {

// Sets a hero's reputation and coins directly, then checks the replies and the stored hero after
// each rank request: 2100 reads the standing, 2101 takes the salary and 2102 asks for promotion.
// The steps build on each other, as the 100 coins of salary make the 200 that a refused promotion
// must leave alone.
TEST_F(InCity, TheSalaryIsPaidOnceADayAndPromotionChecksBeforeItCharges) {
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) {
        hero.reputation = 10;
        hero.coin = 100;
        hero.functions.insert(113);
    });
    EXPECT_EQ(client.ask(2100), (Json{{"RES", 0}, {"L", 0}, {"C", 0}}));
    EXPECT_EQ(client.ask(2101), (Json{{"RES", 0}, {"A", {{{"id", 1}, {"count", 100}}}}}));
    EXPECT_EQ(ann().coin, 200);
    EXPECT_EQ(client.ask(2100)["C"], 1);
    EXPECT_EQ(client.ask(2101)["RES"], 2) << "taken today";

    EXPECT_EQ(client.ask(2102)["RES"], 1) << "too little reputation";
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.reputation = 20; });
    EXPECT_EQ(client.ask(2102), (Json{{"RES", 2}, {"I", 1}}));
    EXPECT_EQ(ann().coin, 200) << "a refusal costs nothing";
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.coin = 600; });
    // Takes out the pushes gathered so far, so that the wallet read below comes from the promotion
    // and not from the salary.
    client.pushes(4);
    const Json promoted = client.ask(2102);
    EXPECT_EQ(promoted["RES"], 0);
    EXPECT_EQ(promoted["L"], 1);
    EXPECT_EQ(column(promoted["A"], "id"), (std::vector{4000003, 4000006}));
    const std::vector<Json> wallet = client.pushes(4);
    ASSERT_FALSE(wallet.empty());
    EXPECT_EQ(wallet.back()["UDATA"]["REPU_LEVEL"], 1) << "the rank is pushed before the reply";
    EXPECT_EQ(ann().reputation, 20) << "reputation is a threshold, not a price";

    // The same uid enters through a new client after the restart; C still at 1 shows that the
    // salary taken is remembered.
    sandbox.restart();
    EXPECT_EQ(ann().rank, 1);
    EXPECT_EQ(ann().titles, (std::set{4000003, 4000006}));
    Client again(sandbox.ports().game);
    again.enterCity(uid);
    EXPECT_EQ(again.ask(2100), (Json{{"RES", 0}, {"L", 1}, {"C", 1}}));
    sandbox->advanceClock(std::chrono::hours(24));
    EXPECT_EQ(again.ask(2100)["C"], 0) << "a new day pays again";
}

TEST_F(InCity, TheHighRanksAskAPlaceAmongAllHeroesAndTheTopHasNoNext) {
    for (const char* name : {"Bea", "Cid", "Dot"}) {
        sandbox->createHero(std::string("account of ") + name, name);
        sandbox->alterHero(name, [](Sandbox::Hero& hero) { hero.reputation = 9000; });
    }
    // Coins and yueli are ample, so that place alone decides: 5000 is behind the three heroes at
    // 9000, and 9500 is ahead of them.
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) {
        hero.rank = 6;
        hero.reputation = 5000;
        hero.coin = 100000;
        hero.yueli = 10000;
    });
    EXPECT_EQ(client.ask(2102)["RES"], 3) << "fourth, where the third is needed";
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.reputation = 9500; });
    EXPECT_EQ(client.ask(2102)["RES"], 0);
    EXPECT_EQ(ann().titles, std::set{4000007});
    // The promotion above leads from 6 to 7, so the top rank is set by hand.
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.rank = 8; });
    EXPECT_EQ(client.ask(2102)["RES"], 4);
}

}  // namespace
}  // namespace oblin::test
