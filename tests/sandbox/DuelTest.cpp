// Live duels: a hero's record and purchases kept across a restart and renewed with the day, and two bare clients
// paired, relayed and judged by one sandbox.
#include "Client.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;

// Half past noon, when the arena is open; the evening hours are 19 to 22.
constexpr std::int64_t kDuelHours = 20000LL * 86400 + 12 * 3600 + 1800;
constexpr int kArena = 10003;

// A duel runs through a few commands: 5002 with T 0 queues, a 5004 push names the pair to both, 6
// brings them into the arena, 5005 is relayed to the opponent, and 5002 with T 3 claims the win.
// The verdict comes back as a 5002 push, with R 1 for the winner and 0 for the loser.
class Duel : public InCity {
protected:
    Duel() {
        sandbox->setClock(kDuelHours);
        // Without function 301 the record is refused with 3, so each fighter gets it before using
        // the duels.
        sandbox->alterHero("Ann", [](auto& hero) { hero.functions.insert(301); });
    }
    Client& join(const std::string& name) {
        // Held by pointer, so the returned reference stays good when the vector grows. It ends
        // when the entry is removed.
        Client& other = *others.emplace_back(std::make_unique<Client>(sandbox.ports().game));
        const int id = sandbox->createHero(name, name, 2);
        sandbox->alterHero(name, [](auto& hero) { hero.functions.insert(301); });
        other.enterCity(id, name);
        return other;
    }
    // Says something and waits for an answer to a plain question, so that what others say comes in a known order.
    static void say(Client& who, int command, const Json& body) {
        who.tell(command, body);
        who.ask(5000);
    }
    static void queue(Client& who) { say(who, 5002, {{"T", 0}}); }
    // Marks the fighter as having come. One who has not sent this thirty seconds after the match
    // loses.
    static void ready(Client& who) { say(who, 5005, {{"X", -9999}}); }
    std::vector<std::unique_ptr<Client>> others;
};

TEST_F(Duel, TheRecordAndThePurchasesOfTheDayAreKeptAcrossARestartAndRenewedWithTheDay) {
    EXPECT_EQ(client.ask(5000), (Json{{"RES", 0}, {"VC", 0}, {"HV", 0}, {"C", 5}, {"T", 0}}));
    EXPECT_EQ(client.ask(5001), (Json{{"RES", 0}}));
    // Starting from 200 yuanbao, the first purchase costs 10 and the second 20. Each adds one
    // fight, so C goes from 5 to 7.
    EXPECT_EQ(ann().yuanbao, 190);
    EXPECT_EQ(client.ask(5001), (Json{{"RES", 0}}));
    EXPECT_EQ(ann().yuanbao, 170) << "the second costs the second row";

    sandbox.restart();
    sandbox->setClock(kDuelHours + 60);
    Client again(sandbox.ports().game);
    again.enterCity(uid);
    EXPECT_EQ(again.ask(5000), (Json{{"RES", 0}, {"VC", 0}, {"HV", 0}, {"C", 7}, {"T", 2}}));
    // Both the count of purchases and the fights they added lapse with the day.
    sandbox->setClock(kDuelHours + 86400);
    EXPECT_EQ(again.ask(5000)["T"], 0) << "a new day";
    EXPECT_EQ(again.ask(5000)["C"], 5);
}

TEST_F(Duel, TheRecordAndThePurchaseAreRefusedWithTheirReasons) {
    // Exactly 15:30, so the closing minute itself already counts as closed.
    sandbox->setClock(kDuelHours + 3 * 3600);
    EXPECT_EQ(client.ask(5000)["RES"], 1) << "the arena is closed at half past three";
    sandbox->setClock(kDuelHours);
    sandbox->alterHero("Ann", [](auto& hero) { hero.functions.erase(301); });
    EXPECT_EQ(client.ask(5000)["RES"], 3);
    // Five purchases use up the price rows, so there is no sixth to buy. Ann still lacks function
    // 301, yet the purchase answers with reasons of its own.
    sandbox->alterHero("Ann", [](auto& hero) { hero.duels.bought = 5; });
    EXPECT_EQ(client.ask(5001)["RES"], 2) << "past the last price";
    sandbox->alterHero("Ann", [](auto& hero) {
        // The fifth purchase is still on offer but costs more than 99; the refusal must leave the
        // yuanbao untouched.
        hero.duels.bought = 4;
        hero.yuanbao = 99;
    });
    EXPECT_EQ(client.ask(5001)["RES"], 1);
    EXPECT_EQ(ann().yuanbao, 99);
}

TEST_F(Duel, TheTwoWhoWaitedLongestArePairedRelayedAndJudgedByTheFirstWord) {
    Client& bea = join("Bea");
    Client& cid = join("Cid");
    // Each waits for an answer, so that the three queue in this order.
    cid.tell(5002, {{"T", 0}});
    cid.tell(5002, {{"T", 1}});  // Cid changes his mind before anyone else comes
    cid.ask(5000);
    queue(client);
    queue(bea);
    client.ask(5000);
    const std::vector<Json> matched = bea.pushes(5004);
    ASSERT_EQ(matched.size(), 1u);
    const Json& fighters = matched[0]["USRS"];
    ASSERT_EQ(fighters.size(), 2u);
    // The one who has waited longer is named first and stands at position 0, the other at 3.
    EXPECT_EQ(column(fighters, "ID"), (std::vector{uid, sandbox->hero("Bea").uid}));
    EXPECT_EQ(column(fighters, "POS"), (std::vector{0, 3}));
    // The number must travel with a decimal point; a whole number in the JSON would fail here.
    EXPECT_TRUE(fighters[0]["OB"].is_number_float());
    EXPECT_EQ(fighters[0]["SK"].size(), 3 + ann().skills.size()) << "her three normal attacks and her skills";
    EXPECT_EQ(client.pushes(5004).size(), 1u);
    EXPECT_TRUE(cid.pushes(5004).empty());
    // The fight is counted at the match, before anyone has won.
    EXPECT_EQ(ann().duels.fought, 1);

    EXPECT_EQ(client.ask(6, {{"to", kArena}})["res"], 0);
    EXPECT_EQ(cid.ask(6, {{"to", kArena}})["res"], 1) << "the arena is for the matched";
    const Json step{{"X", 300}, {"Y", 80}, {"ID", uid}};
    client.tell(5005, step);
    // This reply shows that the server has handled the step. Only then does Bea's question collect
    // it for certain, since the two connections have no order between them.
    client.ask(5000);
    bea.ask(5000);
    EXPECT_EQ(bea.pushes(5005), std::vector{step});

    say(bea, 5002, {{"T", 3}});
    // Ann claims the win as well, but Bea's claim came first and stands.
    say(client, 5002, {{"T", 3}});
    const Json lost{{"R", 0}, {"UID", {{{std::to_string(uid), 0}}}}, {"AWARD", {{{"id", 9}, {"count", 5}}}}};
    EXPECT_EQ(client.pushes(5002), std::vector{lost});
    EXPECT_EQ(bea.pushes(5002).at(0)["R"], 1);
    EXPECT_EQ(sandbox->hero("Bea").duels.won, 1);
    EXPECT_EQ(sandbox->hero("Bea").honour, 20);
    EXPECT_EQ(ann().honour, 5);
}

TEST_F(Duel, OneWhoseOpponentLeavesBeforeTheFightStillComesToTheArenaAndMayQueueAgainAfterIt) {
    {
        Client& bea = join("Bea");
        queue(client);
        queue(bea);
        // Ends the reference bea too, which is why it lives in a scope of its own.
        others.clear();  // her client is gone while both count down
    }
    client.ask(5000);
    EXPECT_EQ(client.pushes(5002).at(0)["R"], 1);
    EXPECT_EQ(client.ask(6, {{"to", kArena}})["res"], 0) << "he comes to hear that he has won";
    client.ask(6, {{"to", 100}});
    Client& cid = join("Cid");
    queue(client);
    queue(cid);
    EXPECT_EQ(cid.pushes(5004).size(), 1u);
}

TEST_F(Duel, OneWhoNeverComesLosesThirtySecondsAfterTheMatchAndTheTimeLimitEndsBoth) {
    Client& bea = join("Bea");
    queue(client);
    queue(bea);
    ready(client);
    // 29 seconds are within the limit of thirty and 31 are past it, so the two steps enclose it.
    sandbox->advanceClock(29s);
    client.ask(5000);
    EXPECT_TRUE(client.pushes(5002).empty());
    sandbox->advanceClock(2s);
    client.ask(5000);
    EXPECT_EQ(client.pushes(5002).at(0)["R"], 1);
    EXPECT_EQ(sandbox->hero("Bea").honour, 0) << "nothing for one who never came";
    bea.ask(5000);
    EXPECT_EQ(bea.pushes(5002).at(0)["R"], 0);

    // Both come this time, and both stand idle.
    bea.ask(6, {{"to", 100}});
    client.ask(6, {{"to", 100}});
    queue(client);
    queue(bea);
    ready(client);
    ready(bea);
    // The time limit falls between 129 and 131 seconds. Unlike one who never came, an idle loser
    // still gets 5 honour.
    sandbox->advanceClock(129s);
    bea.ask(5000);
    EXPECT_TRUE(bea.pushes(5002).empty());
    sandbox->advanceClock(2s);
    bea.ask(5000);
    EXPECT_EQ(bea.pushes(5002).at(0)["R"], 0);
    EXPECT_EQ(sandbox->hero("Bea").honour, 5);
}

}  // namespace
}  // namespace oblin::test
