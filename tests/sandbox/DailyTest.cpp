// The day's pastimes: daily tasks, the click stone, the schedule's duties and wheel, and the timed activities.
#include "Client.h"
#include "sandbox/features/Bag.h"

namespace oblin::test {
namespace {

using sandbox::DailyTask;

constexpr int kPatrol = 1;     // win one fight
constexpr int kClearRoad = 3;  // win three fights, 15 yuanbao at once, three stars
constexpr int kPebbles = 6;    // strike once
constexpr int kRefreshProp = 1000011;

// Ann starts at level 12 with three known offers, so a test can name a task by uid 7, 8 or 9.
// Pushes that arrive before a reply wait in the client until they are taken, which lets a test
// check both the reply and what was sent ahead of it.
class Daily : public InCity {
protected:
    Daily() {
        sandbox->alterHero("Ann", [](auto& hero) {
            hero.level = 12;
            hero.dailyTasks = {{.uid = 7, .id = kPatrol}, {.uid = 8, .id = kClearRoad}, {.uid = 9, .id = kPebbles}};
            // Kept equal to the highest uid above: new offers count on from here, so a lower
            // number would let a dealt task share a uid with a seeded one.
            hero.dailyTaskUids = 9;
        });
        // As the city's HUD does, which then hears of their changes.
        for (const int state : {2907, 3702, 5006, 3226}) client.ask(state);
        takePushes();
    }
    /// What the level and the city sent, so that a test sees only what it causes.
    void takePushes() {
        // The reply works as a fence, since whatever the server sent before it has then been read.
        // pending returns a copy, so frames may be taken inside the loop, and a command listed
        // twice just finds nothing the second time.
        client.ask(2900);
        for (const int command : client.pending()) client.pushes(command);
    }
    Json tasks() { return client.ask(2900)["TL"]; }
    // Null when no task has the uid; a field read from that is null too, so a comparison with a
    // number fails instead of throwing.
    Json task(int uid) {
        for (const Json& each : tasks()) {
            if (each["UN"] == uid) return each;
        }
        return {};
    }
};

TEST_F(Daily, ADayDealsSixOffersWithUidsOfTheirOwnAndFiveClaims) {
    sandbox->setClock(sandbox->now() + 24 * 3600);
    const Json list = client.ask(2900);
    EXPECT_EQ(list["LF"], 5);
    EXPECT_EQ(list["RF"], 0);
    const std::vector<int> uids = column(list["TL"], "UN");
    EXPECT_EQ(uids.size(), 6u);
    EXPECT_EQ(std::set(uids.begin(), uids.end()).size(), 6u);
    EXPECT_GT(*std::ranges::min_element(uids), 9) << "uids are never given twice";
}

TEST_F(Daily, OneTaskIsHeldAtATimeAndAdvancesByItsDeed) {
    EXPECT_EQ(client.ask(2901, {{"UN", 8}}), (Json{{"RES", 0}, {"UN", 8}}));
    EXPECT_EQ(client.ask(2901, {{"UN", 7}}), (Json{{"RES", 2902}, {"UN", 7}}));
    EXPECT_EQ(client.ask(2902, {{"UN", 7}}), (Json{{"RES", 2901}, {"UN", 7}})) << "only the held task finishes";
    // A is 0 for the held task and 1 for an offer. N counts the deeds done, and D turns from 1 to
    // 0 when the task is finished.
    EXPECT_EQ(task(8)["A"], 0);

    client.clear(101, 2);
    EXPECT_EQ(task(8)["N"], 1);
    EXPECT_EQ(task(8)["D"], 1);
    // Giving the task up frees the hand for another and throws its progress away: N falls from 1
    // back to 0.
    EXPECT_EQ(client.ask(2904, {{"UN", 8}})["RES"], 0);
    EXPECT_EQ(task(8), (Json{{"UN", 8}, {"ID", kClearRoad}, {"A", 1}, {"N", 0}, {"D", 1}}));
    EXPECT_EQ(client.ask(2901, {{"UN", 7}})["RES"], 0);
    client.clear(101, 2);
    EXPECT_EQ(task(7)["D"], 0) << "a task of one fight is finished by one";
    client.tell(26);
    EXPECT_EQ(client.pushes(2907), (std::vector<Json>{{{"RES", 0}, {"S", 0}}})) << "once the city's HUD listens again";
}

TEST_F(Daily, FinishingAtOnceCostsItsYuanbaoAndTheAwardFollowsStarsAndLevel) {
    client.ask(2901, {{"UN", 8}});
    // One short of the price of 15, so the refusal and the success below lie on either side of the
    // limit.
    sandbox->alterHero("Ann", [](auto& hero) { hero.yuanbao = 14; });
    EXPECT_EQ(client.ask(2902, {{"UN", 8}})["RES"], 1);
    EXPECT_EQ(client.ask(2905, {{"UN", 8}})["RES"], 1) << "not finished";
    sandbox->alterHero("Ann", [](auto& hero) { hero.yuanbao = 15; });
    // Drops whatever the change of the wallet sent, so that the pending list below holds just the
    // frames caused by finishing.
    takePushes();
    EXPECT_EQ(client.ask(2902, {{"UN", 8}})["RES"], 0);
    EXPECT_EQ(client.pending(), (std::vector{4, 2907})) << "the wallet and the hint come before the reply";
    EXPECT_EQ(task(8)["N"], 3);

    const Json award = client.ask(2905, {{"UN", 8}});
    // These amounts belong to a level 12 hero and a three-star task; a change of the fixture's
    // level changes them.
    EXPECT_EQ(award["A"],
              (Json{{{"id", 1}, {"count", 960}}, {{"id", 5}, {"count", 480}}, {{"id", 1000003}, {"count", 1}}}));
    EXPECT_EQ(column(tasks(), "UN"), (std::vector{7, 9}));
    EXPECT_EQ(client.ask(2900)["LF"], 4);
    EXPECT_EQ(client.pushes(2907).back()["S"], 1);
    EXPECT_EQ(sandbox::countInBag(ann(), 1000003), 1);
}

TEST_F(Daily, NoTaskIsTakenOnceTheDaysClaimsAreSpent) {
    // Spent claims already stop the taking of a task, not just the fetching of its award.
    sandbox->alterHero("Ann", [](auto& hero) { hero.dailyTasksLeft = 0; });
    EXPECT_EQ(client.ask(2901, {{"UN", 7}})["RES"], 2901);
}

TEST_F(Daily, ARefreshUsesAPropOrYuanbaoAndKeepsTheHeldTask) {
    client.ask(2901, {{"UN", 8}});
    EXPECT_EQ(client.ask(2903, {{"T", 1}})["RES"], 1) << "no prop";
    sandbox->alterHero("Ann", [](auto& hero) {
        // RF counts these props: 2 now, 1 after the refresh with T 1. The 10 yuanbao pay for
        // exactly one refresh with T 2, so the next one is refused.
        hero.bag = {{.goods = kRefreshProp, .count = 2}};
        hero.yuanbao = 10;
    });
    EXPECT_EQ(client.ask(2900)["RF"], 2);
    const Json byProp = client.ask(2903, {{"T", 1}});
    EXPECT_EQ(byProp["RF"], 1);
    EXPECT_EQ(byProp["TL"].size(), 6u);
    // The held task comes first, and new offers fill the list from the fixture's three up to six.
    EXPECT_EQ(byProp["TL"][0]["UN"], 8);
    EXPECT_EQ(client.ask(2903, {{"T", 2}})["RES"], 0);
    EXPECT_EQ(ann().yuanbao, 0);
    EXPECT_EQ(client.ask(2903, {{"T", 2}})["RES"], 1);
}

TEST_F(Daily, TheClickStoneStrikesBuysAndRegrowsMagic) {
    EXPECT_EQ(client.ask(2500), (Json{{"RES", 0}, {"MV", 100}, {"ST", 0}, {"AD", 2}, {"MAX", 100}, {"F", 5}}));
    client.ask(2901, {{"UN", 9}});
    // A strike with the lowest stone takes 10 magic and pays 20 coins a level, here 12 * 20 = 240.
    EXPECT_EQ(client.ask(2504), (Json{{"RES", 0}, {"MV", 90}}));
    EXPECT_EQ(ann().coin, 1000 + 12 * 20);
    EXPECT_EQ(task(9)["D"], 0) << "a strike advances the strike task";

    // Buys the finest stone for 100 yuanbao. It serves one strike, which takes 20 magic and pays
    // 100 coins a level, and then the grade drops back to the lowest.
    EXPECT_EQ(client.ask(2502)["RES"], 0);
    EXPECT_EQ(client.ask(2500)["ST"], 4);
    EXPECT_EQ(client.ask(2504)["MV"], 70) << "the finest stone costs more";
    EXPECT_EQ(ann().coin, 1000 + 12 * 20 + 12 * 100);
    EXPECT_EQ(client.ask(2500)["ST"], 0);
    sandbox->advanceClock(25s);
    EXPECT_EQ(client.ask(2500)["MV"], 80);

    const Json rolled = client.ask(2501);
    // The roll's outcome is not fixed, so it is compared with the stored grade. Grades are stored
    // from 1 but sent from 0.
    EXPECT_EQ(rolled, (Json{{"RES", 0}, {"ST", ann().stoneGrade - 1}}));
    EXPECT_EQ(ann().yuanbao, 200 - 100 - 10);
    // AD counts the refills left in the day. The first costs 10 and the second 20, which takes the
    // 90 yuanbao to 60; a third is refused.
    EXPECT_EQ(client.ask(2503), (Json{{"RES", 0}, {"MV", 100}, {"AD", 1}}));
    EXPECT_EQ(client.ask(2503)["AD"], 0);
    EXPECT_EQ(ann().yuanbao, 90 - 10 - 20);
    EXPECT_EQ(client.ask(2503)["RES"], 2501);

    sandbox->alterHero("Ann", [](auto& hero) {
        // Too little for a strike whichever grade the roll has left, so the test does not depend
        // on luck.
        hero.magic = 5;
        hero.yuanbao = 0;
    });
    EXPECT_EQ(client.ask(2504)["RES"], 2500);
    EXPECT_EQ(client.ask(2501)["RES"], 1);
    EXPECT_EQ(client.ask(2502)["RES"], 1);
}

TEST_F(Daily, TheScheduleCountsTheDayAndItsWheelPaysEachPrizeOnce) {
    sandbox->alterHero("Ann", [](auto& hero) { hero.doneToday = {{309, 3}, {304, 1}, {313, 7}}; });
    const Json day = client.ask(3700);
    EXPECT_EQ(column(day["AL"], "N"), (std::vector{1, 3, 1, 1, 1, 5, 7, 0, 0, 0}));
    EXPECT_EQ(column(day["AL"], "T"), (std::vector{1, 3, 1, 5, 1, 5, 10, 1, 1, 1}));
    // Five rows have reached their target and give 60 points in all. The rows at 1 of 5 and 7 of
    // 10 add nothing.
    EXPECT_EQ(day["N"], 10 + 15 + 10 + 10 + 15);
    EXPECT_EQ(day["CG"], 3);
    EXPECT_EQ(day["AW"].size(), 12u);
    EXPECT_EQ(client.ask(3702)["F"], 1);

    takePushes();
    std::set<int> won;
    // CG is the number of draws left after this one, so three draws answer 2, 1 and 0.
    for (int chances = 2; chances >= 0; --chances) {
        const Json draw = client.ask(3701);
        EXPECT_EQ(draw["CG"], chances);
        won.insert(draw["UID"].get<int>());
    }
    EXPECT_EQ(client.pushes(3702), (std::vector<Json>{{{"F", 0}}})) << "once, with the last chance";
    EXPECT_EQ(client.ask(3701)["RES"], 1);
    // A set drops repeats, so three entries prove that no prize came twice.
    EXPECT_EQ(won.size(), 3u);
    const Json schedule = client.ask(3700);
    for (const Json& award : schedule["AW"]) {
        EXPECT_EQ(award["C"], won.contains(award["UID"]) ? 0 : 1) << award;
    }

    sandbox.restart();
    // The old connection ended with the server, so the hero has to log in again on a new client.
    Client again(sandbox.ports().game);
    again.enterCity(uid);
    EXPECT_EQ(again.ask(3700)["CG"], 0);
    sandbox->setClock(sandbox->now() + 24 * 3600);
    const Json tomorrow = again.ask(3700);
    EXPECT_EQ(tomorrow["N"], 0);
    // Round brackets make twelve ones; braces would make a vector of the two numbers 12 and 1.
    EXPECT_EQ(column(tomorrow["AW"], "C"), std::vector(12, 1));
}

TEST_F(Daily, TimedActivitiesOpenAndCloseByTheClock) {
    EXPECT_EQ(client.ask(5006), (Json{{"res", 0}, {"st", 0}})) << "the duel runs at noon";
    EXPECT_EQ(client.ask(3226)["st"], 1);
    sandbox->advanceClock(2h);
    EXPECT_EQ(client.pushes(5006), (std::vector<Json>{{{"res", 0}, {"st", 1}}}));
    sandbox->advanceClock(6h);
    EXPECT_EQ(client.pushes(3226), (std::vector<Json>{{{"res", 0}, {"st", 0}}}));
    EXPECT_EQ(client.pushes(5006), (std::vector<Json>{{{"res", 0}, {"st", 0}}}));
}

TEST_F(Daily, EverythingSurvivesARestart) {
    client.ask(2901, {{"UN", 8}});
    client.ask(2504);
    sandbox.restart();
    Client again(sandbox.ports().game);
    again.enterCity(uid);
    // The second row is uid 8, still held; the one strike has left 90 magic.
    EXPECT_EQ(again.ask(2900)["TL"][1]["A"], 0);
    EXPECT_EQ(again.ask(2500)["MV"], 90);
    EXPECT_EQ(again.ask(3700)["AL"][2]["N"], 1);
}

}  // namespace
}  // namespace oblin::test
