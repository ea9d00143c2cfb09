// A duel of the offline arena under way, as the server holds it: one at a time, and no purchase meanwhile, until it
// is reported or its fight must have ended.
#include "Client.h"

namespace oblin::test {
namespace {

constexpr int kRivals = 12;
constexpr int kWeakestRival = 9112;
constexpr int kResting = 2, kPurchaseFailed = 5;

TEST_F(InCity, ADuelUnderWayRefusesAnotherChallengeAndAPurchaseUntilItIsOver) {
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.yuanbao = 500; });
    const int rank = client.ask(2600)["AWARD"]["CR"];
    const auto challenge = [&] {
        return client.ask(2605, {{"SR", rank}, {"S", uid}, {"T", kWeakestRival}, {"TR", kRivals}})["RES"];
    };
    ASSERT_EQ(challenge(), 0);
    EXPECT_EQ(challenge(), kResting);
    EXPECT_EQ(client.ask(2604)["RES"], kPurchaseFailed);
    EXPECT_EQ(ann().arena.challengesLeft, 4);
    EXPECT_EQ(ann().arena.bought, 0);

    // Reported, it frees the arena at once.
    ASSERT_EQ(client.ask(2606, {{"W", 1}, {"T", kWeakestRival}})["RES"], 0);
    EXPECT_EQ(client.ask(2604)["RES"], 0);
    ASSERT_EQ(challenge(), 0);

    // Left without a report, it holds the arena across a restart, for as long as its fight could last.
    sandbox->advanceClock(std::chrono::seconds(150));
    sandbox.restart();
    Client ann(sandbox.ports().game);
    ann.enterCity(uid);
    EXPECT_EQ(ann.ask(2604)["RES"], kPurchaseFailed);
    sandbox->advanceClock(std::chrono::seconds(50));
    EXPECT_EQ(ann.ask(2604)["RES"], 0);
    EXPECT_EQ(ann.ask(2605, {{"SR", rank}, {"S", uid}, {"T", kWeakestRival}, {"TR", kRivals}})["RES"], 0);
}

}  // namespace
}  // namespace oblin::test
