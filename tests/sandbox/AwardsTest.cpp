// The award centre, the shop that the sandbox stands in for, and the events, as the game server answers them.
#include "Client.h"

namespace oblin::test {
namespace {

using namespace std::chrono_literals;

class Awards : public InCity {
protected:
    // Read anew at each call, so a number kept from before a request can be set against one from
    // after it.
    sandbox::Hero ann() { return sandbox->hero("Ann"); }
    void nextDay() { sandbox->setClock(sandbox->now() + 24 * 3600); }
};

TEST_F(Awards, TheLoginStreakGrowsDayByDayAndAMissedDayStartsItAgain) {
    EXPECT_EQ(client.ask(2403), (Json{{"CUR", 1}, {"IR", 0}}));
    EXPECT_EQ(client.ask(2404)["RES"], 0);
    EXPECT_EQ(client.ask(2404)["RES"], 3) << "once a day";
    EXPECT_EQ(client.ask(2403)["IR"], 1);
    nextDay();
    EXPECT_EQ(client.ask(2403), (Json{{"CUR", 2}, {"IR", 0}}));
    // Away for two days.
    sandbox.restart(48h);
    Client again(sandbox.ports().game);
    again.enterCity(uid);
    // Last seen on day 2 and back on day 4: the missed day 3 sets the streak to 1 again.
    EXPECT_EQ(again.ask(2403), (Json{{"CUR", 1}, {"IR", 0}}));
}

TEST_F(Awards, ATopUpRaisesTheVipLevelWhoseAwardAndTheFirstGiftArePaidOnce) {
    EXPECT_EQ(client.ask(4200)["C"], 0);
    EXPECT_EQ(client.ask(4201)["RES"], 4200);
    EXPECT_EQ(client.ask(3600, {{"K", "TOPUP2500"}})["RES"], 0);
    // C goes from 0 to 1 when the gift is ready and to 2 once it is taken, as the check after the
    // restart shows.
    EXPECT_EQ(client.pushes(4200), (std::vector<Json>{{{"RES", 0}, {"C", 1}}})) << "the first recharge's button";
    // A key counts once, and the restart below does not make it good again.
    EXPECT_EQ(client.ask(3600, {{"K", "TOPUP2500"}})["RES"], 2);
    EXPECT_EQ(ann().recharged, 2500);
    EXPECT_EQ(ann().vip, 5);

    EXPECT_EQ(client.ask(1500), (Json{{"RES", 0}, {"YB", 2500}, {"VIP", 5}, {"CT", 1}}));
    EXPECT_EQ(client.ask(1501)["RES"], 0);
    EXPECT_EQ(client.ask(1501)["RES"], 1);
    EXPECT_EQ(client.ask(4201)["RES"], 0);
    EXPECT_EQ(client.ask(4201)["RES"], 4201);
    EXPECT_EQ(client.ask(3901)["L"][0], (Json{{"T", 6}})) << "the VIP benefits come first";

    sandbox.restart();
    Client again(sandbox.ports().game);
    again.enterCity(uid);
    EXPECT_EQ(again.ask(1500)["CT"], 0);
    EXPECT_EQ(again.ask(4200)["C"], 2);
    EXPECT_EQ(again.ask(3600, {{"K", "TOPUP2500"}})["RES"], 2);
}

TEST_F(Awards, TheGoldRuneSpendsItsPriceAndItsUsesComeBackWithTheDay) {
    for (const int price : {10, 20, 40}) {
        const int yuanbao = ann().yuanbao;
        EXPECT_EQ(client.ask(201, {{"NUMBERS", 1}})["RES"], 0);
        EXPECT_EQ(ann().yuanbao, yuanbao - price);
    }
    // The three uses cost 10 + 20 + 40 = 70. The fourth is refused although the 130 left would
    // cover its price of 60.
    EXPECT_EQ(client.ask(201, {{"NUMBERS", 1}}), (Json{{"NUMBERS", 0}, {"YBCOST", 60}, {"RES", 1}}));
    EXPECT_EQ(ann().rewards.spentToday, 70);
    nextDay();
    EXPECT_EQ(client.ask(200)["NUMBERS"], 3);
    // The new day clears the day's sum alone; the running total keeps the 70.
    EXPECT_EQ(ann().rewards.spentToday, 0);
    EXPECT_EQ(ann().rewards.spent, 70);
}

TEST_F(Awards, TheEventsEndOnTheirLastDayAndTheCalendarOutlivesARestart) {
    EXPECT_EQ(client.ask(4302)["NL"].size(), 1u);
    EXPECT_EQ(client.ask(4301, {{"ID", 1}, {"N", 1}}), (Json{{"RES", 0}, {"ID", 1}, {"N", 1}}));
    sandbox.restart();
    Client again(sandbox.ports().game);
    again.enterCity(uid);
    EXPECT_EQ(again.ask(4300, {{"T", 1}})["L"][0]["N"], 1);
    sandbox->setClock(sandbox->now() + 3 * 24 * 3600);
    EXPECT_EQ(again.ask(4302)["NL"].size(), 0u);
    EXPECT_EQ(again.ask(4301, {{"ID", 2}, {"N", 1}})["RES"], 4301);
    // What 4301 put in before the restart has come back, with 20 more than the 200 at the start.
    EXPECT_EQ(ann().yuanbao, 200 + 20) << "paid back with its gain";
    EXPECT_EQ(again.ask(3901)["RES"], 0) << "the races run for a week";
    // With the three days above this makes seven, and the races are closed.
    sandbox->setClock(sandbox->now() + 4 * 24 * 3600);
    EXPECT_EQ(again.ask(3901)["RES"], 2);
    EXPECT_EQ(again.ask(3902, {{"ID", 401}})["RES"], 3900);
}

TEST_F(Awards, ARaceRowsGiftsAreCountedOverAllHeroes) {
    sandbox->alterHero("Ann", [](auto& hero) { hero.vip = 8; });
    EXPECT_EQ(client.ask(3902, {{"ID", 6008}})["RES"], 0);
    const Json entries = client.ask(3900, {{"T", 6}})["L"];
    // Ann's gift is already off SUR, and a second try at the row gets 3903, where an unreached row
    // gets 3902.
    EXPECT_EQ(entries.back(), (Json{{"ID", 6008}, {"CT", 2}, {"NUM", 8}, {"SUR", 49}}));
    EXPECT_EQ(client.ask(3902, {{"ID", 6008}})["RES"], 3903);
    EXPECT_EQ(client.ask(3902, {{"ID", 401}})["RES"], 3902) << "not reached";
}

}  // namespace
}  // namespace oblin::test
