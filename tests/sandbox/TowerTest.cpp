// The tower as the sandbox keeps it: award climbs counted, bought and renewed each day, a climb floor by floor, the
// best score and floor, and the palaces opened.
#include "Client.h"

namespace oblin::test {
namespace {

// The fight's start and the exit are sent with tell, since no answer comes back; the other codes
// here are asked and answer with a RES, where 0 means accepted.
enum { kState = 4400, kBuy = 4401, kStart = 4402, kFloor = 4403, kWon = 4404, kLost = 4405, kTime = 4406 };
enum { kExit = 4408, kFightStarted = 4409 };

class TowerServer : public InCity {
protected:
    Json state() { return client.ask(kState); }
    Json startClimb(int mode, int palace) { return client.ask(kStart, {{"T", mode}, {"P", palace}}); }
    // Fights the floor for that long and wins it.
    Json win(int palace, int level, std::chrono::seconds taken = 30s) {
        // The start has to be told first, as a win whose fight never began is refused. The clock
        // moves between the two messages, so the answer's T equals the time passed in.
        client.tell(kFightStarted, Json::object());
        sandbox->advanceClock(taken);
        return client.ask(kWon, {{"P", palace}, {"L", level}, {"BM", 0}, {"SM", 3}});
    }
};

TEST_F(TowerServer, AwardClimbsAreUsedBoughtAtRisingPricesAndRenewedEachDay) {
    EXPECT_EQ(state(), (Json{{"RES", 0}, {"HS", 0}, {"ID", 0}, {"TR", 0}, {"C", 2}, {"P", 1}, {"BC", 0}}));
    EXPECT_EQ(startClimb(1, 1)["RES"], 0);
    EXPECT_EQ(startClimb(1, 1)["RES"], 0);
    EXPECT_EQ(startClimb(1, 1)["RES"], 1) << "none left";
    EXPECT_EQ(startClimb(2, 1)["RES"], 0) << "practice is free";

    const int yuanbao = ann().yuanbao;
    // The two climbs of the day were used above and practice took none, so C rises from 0 to 1, 2,
    // 3 and 4.
    for (const int left : {1, 2, 3, 4}) EXPECT_EQ(client.ask(kBuy), (Json{{"RES", 0}, {"C", left}}));
    EXPECT_EQ(client.ask(kBuy)["RES"], 2) << "four a day";
    // The n-th purchase of a day costs 20 n, 200 yuanbao for the four.
    EXPECT_EQ(ann().yuanbao, yuanbao - 20 - 40 - 60 - 80);
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) {
        hero.yuanbao = 5;
        // The count must drop below four, or the answer would be the daily limit's 2 and not the 1
        // for too little yuanbao. With one bought, the next costs 40 against the 5 held.
        hero.tower.bought = 1;
    });
    EXPECT_EQ(client.ask(kBuy)["RES"], 1) << "short of yuanbao";

    sandbox->advanceClock(24h);
    const Json renewed = state();
    // The four bought climbs were still unused, so the new day sets the count back to 2 and does
    // not add to it.
    EXPECT_EQ(renewed["C"], 2);
    EXPECT_EQ(renewed["BC"], 0);
}

TEST_F(TowerServer, AClimbGoesFloorByFloorAndKeepsTheBestAcrossARestart) {
    EXPECT_EQ(startClimb(1, 2)["RES"], 2) << "the second palace is not open yet";
    EXPECT_EQ(startClimb(1, 1), (Json{{"RES", 0}, {"L", 1}}));
    EXPECT_EQ(client.ask(kFloor, {{"P", 1}, {"L", 2}})["RES"], 2) << "not the floor that comes next";
    const Json floor = client.ask(kFloor, {{"P", 1}, {"L", 1}});
    EXPECT_EQ(floor["RES"], 0);
    EXPECT_EQ(floor["MC"], 3);
    EXPECT_EQ(floor["MS"][0]["INDEX"], 1);
    // The floor was asked for but no start was told. This refusal leaves the climb as it was,
    // since the same floor is won just below.
    EXPECT_EQ(client.ask(kWon, {{"P", 1}, {"L", 1}, {"BM", 0}, {"SM", 3}})["RES"], 1) << "its fight never began";

    const Json won = win(1, 1, 30s);
    EXPECT_EQ(won["T"], 30);
    EXPECT_EQ(won["NL"], 2);
    EXPECT_EQ(won["TL"], 0);
    EXPECT_EQ(won["RB"], 1);
    // This comes to 50 + 60 + 120 = 230, the figure that returns as the climb's total TS after the
    // loss and as the best score HS.
    EXPECT_EQ(won["SC"], 50 + 3 * 20 + 2 * 60);
    EXPECT_EQ(won["A"], (Json{{{"id", 1}, {"count", 200}}, {{"id", 5}, {"count", 20}}}));
    EXPECT_EQ(ann().coin, 1000 + 200);

    client.ask(kFloor, {{"P", 1}, {"L", 2}});
    client.tell(kFightStarted, Json::object());
    EXPECT_EQ(client.ask(kTime), (Json{{"RES", 0}, {"S", 10}}));
    EXPECT_EQ(client.ask(kTime)["RES"], 2) << "one crate a floor";
    // The lost second floor scores 0 and leaves the 230 of the first untouched.
    EXPECT_EQ(client.ask(kLost, {{"P", 1}, {"L", 2}, {"BM", 0}, {"SM", 1}}),
              (Json{{"RES", 0}, {"SC", 0}, {"TS", 230}}));
    EXPECT_EQ(client.ask(kFloor, {{"P", 1}, {"L", 2}})["RES"], 2) << "a lost floor ends the climb";

    const Json after = state();
    EXPECT_EQ(after["HS"], 230);
    // The best floor is the last one won, not the second, which was reached and lost.
    EXPECT_EQ(after["ID"], 1);
    EXPECT_GE(after["TR"], 1);
    sandbox.restart();
    // The restart ends the old connection, so a new client enters with the same uid, and the whole
    // answer is compared.
    Client again{sandbox.ports().game};
    again.enterCity(uid);
    EXPECT_EQ(again.ask(kState), after);
}

TEST_F(TowerServer, APalacesLastFloorOpensTheNextAndPracticePaysNothing) {
    // Placing the hero on floor 36 in mode 2, practice, spares the 35 fights below it.
    sandbox->alterHero(
        "Ann", [](Sandbox::Hero& hero) { hero.tower = {.challengesLeft = 2, .mode = 2, .palace = 1, .level = 36}; });
    const int coin = ann().coin;
    const Json last = win(1, 36);
    EXPECT_EQ(last["TL"], 1);
    EXPECT_EQ(last["NL"], -1);
    EXPECT_FALSE(last.contains("A"));
    EXPECT_EQ(ann().coin, coin);
    EXPECT_EQ(state()["P"], 2);
    // Floors are numbered on through the palaces: 36 ends the first, so the second begins at 37
    // and its sixth floor is 36 + 6 = 42.
    EXPECT_EQ(startClimb(2, 2), (Json{{"RES", 0}, {"L", 37}}));
    // The sixth floor of a palace brings its boss first.
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.tower.level = 42; });
    EXPECT_EQ(client.ask(kFloor, {{"P", 2}, {"L", 42}})["MS"][0]["ID"], 5016);
    client.tell(kExit, Json::object());
    state();  // after the exit, which has no answer
    EXPECT_EQ(ann().tower.mode, 0);
}

}  // namespace
}  // namespace oblin::test
