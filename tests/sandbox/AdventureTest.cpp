// Tasks, instances and sweeps, and what they do to a hero.
#include "Client.h"
#include "sandbox/features/Bag.h"

namespace oblin::test {
namespace {

using sandbox::TaskStatus;

// Only the number of turns varies here. Type 2 goes with an explicit count; the last test sends
// type 1 with count 0 instead.
Json sweepOf(int turns) {
    return {{"id", 101}, {"type", 2}, {"count", turns}, {"issell", 0}};
}

TEST_F(InCity, TheFirstTaskBringsAGuideALevelAndNewFunctionsAndAllIsKept) {
    client.tell(3100);
    client.tell(3100);
    EXPECT_EQ(column(client.pushes(3100), "ID"), std::vector{1});
    EXPECT_EQ(client.ask(101, {{"id", 10002}})["res"], 1);
    EXPECT_EQ(client.ask(101, {{"id", 10001}})["res"], 0);
    EXPECT_EQ(client.ask(103, {{"id", 10001}})["res"], 1);

    EXPECT_EQ(column(client.clear(101, 2)["AWARD"][0]["detail"], "id"), (std::vector{1, 5, 8, 1000001}));
    EXPECT_TRUE(client.pushes(20).empty()) << "a new function waits for the HUD";
    client.tell(26);
    EXPECT_EQ(column(client.pushes(20), "id"), std::vector{13});
    // Throws away the wallet pushes collected so far, so that at(0) below is the one that the
    // turned-in task causes.
    client.pushes(4);

    EXPECT_EQ(client.ask(103, {{"id", 10001}})["tl"], Json::parse(R"([{"id":10002,"status":1,"n":0}])"));
    EXPECT_EQ(client.pushes(4).at(0)["ROLE"]["LEVEL"], 2);
    EXPECT_EQ(column(client.pushes(20), "id"), (std::vector{106, 109}));
    EXPECT_EQ(client.ask(103, {{"id", 10001}})["res"], 1);
    // A turn of instance 101 pays 120 and the task the other 300, once: the refused second report
    // added nothing.
    EXPECT_EQ(ann().coin, 1000 + 120 + 300);

    client.ask(3501, sweepOf(2));
    client.ask(6, {{"to", 200}});
    const Sandbox::Hero before = ann();
    sandbox.restart();
    EXPECT_TRUE(ann() == before);
}

TEST_F(InCity, TheWholeStoryCanBePlayedWithoutGrinding) {
    const std::vector instances{101, 102, 103, 104, 105, 106, 107, 108, 109, 0, 201, 202, 203};
    // Task numbers and instances advance together, the step being the task++ in the turn-in below.
    // The 0 is tenth in the list, so task 10010 is the talk.
    for (int task = 10001; const int instance : instances) {
        SCOPED_TRACE(task);
        ASSERT_EQ(client.ask(101, {{"id", task}})["res"], 0);
        if (instance != 0) {
            client.clear(instance, 3);
        } else {
            // Reads what came ahead of the reply to 101 without asking again; pushes(102) below
            // then fetches what follows it.
            EXPECT_EQ(std::ranges::count(client.pending(), 102), 0) << "a talk is done only after it is accepted";
        }
        EXPECT_EQ(column(client.pushes(102), "id"), std::vector{task});
        ASSERT_EQ(client.ask(103, {{"id", task++}})["res"], 0);
    }
    EXPECT_EQ(ann().level, 13);
}

TEST_F(InCity, ATaskWaitsForItsLevelCountsClearingsAndCanBeGivenUp) {
    sandbox->skipToTask("Ann", 10005);
    Json tasks = client.ask(100)["tl"];
    EXPECT_EQ(column(tasks, "id"), (std::vector{10005, 10051, 10052}));
    EXPECT_EQ(column(tasks, "status"), (std::vector{1, 1, 0}));
    sandbox->alterHero("Ann", [](auto& hero) { hero.level = 6; });
    EXPECT_EQ(column(client.pushes(105), "id"), std::vector{10052});

    client.ask(101, {{"id", 10051}});
    client.ask(3501, sweepOf(2));
    // A turn takes three minutes, so six end both turns exactly, and a single push reports n as 2.
    sandbox->advanceClock(6min);
    EXPECT_EQ(column(client.pushes(105), "n"), std::vector{2});
    EXPECT_EQ(client.ask(104, {{"id", 10051}})["RES"], 0);
    EXPECT_EQ(client.ask(104, {{"id", 10001}})["RES"], 2);
    // Given up, the task is on offer again with its count of 2 gone.
    EXPECT_EQ(client.ask(100)["tl"][1], (Json{{"id", 10051}, {"status", TaskStatus::Offered}, {"n", 0}}));
}

TEST_F(InCity, InstancesUnlockInTurnKeepTheBestStarsAndPayOnce) {
    EXPECT_EQ(client.ask(112, {{"id", 102}})["res"], 2);
    EXPECT_EQ(client.ask(113, {{"id", 101}, {"eva", 3}})["res"], 1);
    // Nine stars are stored as 3, and the later clear with 1 lowers nothing. A report closes the
    // visit, so the one sent after these two clears is refused.
    client.clear(101, 9);
    client.clear(101, 1);
    EXPECT_EQ(client.ask(113, {{"id", 101}, {"eva", 3}})["res"], 1);
    Json list = client.ask(110, {{"id", 100}})["il"];
    EXPECT_EQ(column(list, "status"), (std::vector{1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(list[0]["eva"], 3);
    // Two clears at 5 each, from 120; the refused reports cost nothing.
    EXPECT_EQ(ann().stamina, 110);

    client.ask(112, {{"id", 102}});
    // 114 ends the visit that 112 began, so the report that follows finds none to close.
    client.tell(114, {{"id", 102}});
    EXPECT_EQ(client.ask(113, {{"id", 102}, {"eva", 3}})["res"], 1);
    sandbox->alterHero("Ann", [](auto& hero) { hero.stamina = 4; });
    EXPECT_EQ(client.ask(112, {{"id", 101}})["res"], 1);
}

TEST_F(InCity, AnInstancesFirstClearPutsAPieceForHisClassIntoTheBagAndSaysWhere) {
    constexpr int kPieceOfClass[] = {1100011, 1100012, 1100013};
    const int piece = kPieceOfClass[ann().occupation];
    // Counted first because a new bag may hold the piece already: 1100011 is also the helm of the
    // welcome bag.
    const int before = sandbox::countInBag(ann(), piece);
    client.clear(101, 3);
    const Json first = client.clear(102, 3)["el"];
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0]["mid"], piece);
    sandbox::Hero hero = ann();
    const sandbox::BagGrid* grid = sandbox::bagGrid(hero, first[0]["gid"]);
    ASSERT_TRUE(grid);
    EXPECT_EQ(grid->goods, piece);

    EXPECT_EQ(client.clear(102, 3)["el"], Json::array()) << "a second clear brings no second piece";
    EXPECT_EQ(sandbox::countInBag(ann(), piece), before + 1);
}

TEST_F(InCity, WavesAreNumberedThroughTheStagesAndRevivesRunOut) {
    sandbox->skipToTask("Ann", 10003);
    const Json monsters = client.ask(112, {{"id", 103}})["MONSTERS"];
    // Numbers run on from stage to stage and do not begin at 1 again. Indices 3 and 8 below are
    // the last of waves 1 and 2, and 12 opens wave 4.
    EXPECT_EQ(column(monsters, "INDEX"), (std::vector{1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4}));
    EXPECT_GT(monsters[3]["X"], 0) << "a machine has its place";
    EXPECT_EQ(monsters[8]["X"], 0) << "latecomers are born anywhere";
    const Json& boss = monsters[12];
    EXPECT_EQ(boss["TY"], 2);
    EXPECT_GT(boss["X"], 800);
    EXPECT_EQ(boss["LIFE"], 1200 * 460 / 100) << "the ogre king leans hard on life";
    EXPECT_TRUE(boss["DODGE"].is_number_float());

    sandbox->alterHero("Ann", [](auto& hero) {
        hero.freeRevives = 1;
        hero.yuanbao = 15;
    });
    EXPECT_EQ(client.ask(3301, {{"F", 3}})["IF"]["FH"], 1);
    // The free revive, then none left, then one for 10 of the 15 yuanbao, then the remaining 5 are
    // too few.
    for (const auto& [paid, result] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}}) {
        EXPECT_EQ(client.ask(115, {{"m", 1}, {"t", paid}})["res"], result);
    }
    EXPECT_EQ(ann().yuanbao, 5);
}

TEST_F(InCity, ASweepRunsTurnByTurnAndCanBeStoppedOrSpedUp) {
    EXPECT_EQ(client.ask(3501, sweepOf(3))["res"], 2);
    sandbox->alterHero("Ann", [](auto& hero) { hero.stars[101] = 2; });
    // 120 stamina at 5 a turn is enough for 24, so 25 is the first count refused for want of it.
    for (const auto& [turns, refusal] : {std::pair{-1, 3}, {0, 3}, {25, 1}}) {
        EXPECT_EQ(client.ask(3501, sweepOf(turns))["res"], refusal) << turns << " turns";
    }
    EXPECT_EQ(client.ask(3501, sweepOf(3))["totaltime"], 540);
    sandbox->advanceClock(179s);
    EXPECT_TRUE(client.pushes(3502).empty());
    sandbox->advanceClock(1s);
    EXPECT_EQ(column(client.pushes(3502), "count"), std::vector{2});
    EXPECT_EQ(client.ask(3501, sweepOf(1))["res"], 4);
    client.ask(3505, {{"id", 101}});
    // Stopped during the second turn, the sweep has cost only the 5 of the finished one.
    EXPECT_EQ(ann().stamina, 115);

    client.ask(3501, sweepOf(2));
    sandbox->advanceClock(61s);
    EXPECT_EQ(column(client.ask(3503, {{"id", 101}})["mis"], "num"), (std::vector{1, 2}));
    // 299 of 360 seconds were left, which fits a yuanbao for each minute begun.
    EXPECT_EQ(ann().yuanbao, 200 - 5);
    EXPECT_EQ(sandbox::countInBag(ann(), 1000001), 3);
    EXPECT_EQ(ann().stars.at(101), 2);
    EXPECT_EQ(client.ask(3504)["res"], 1);
}

TEST_F(InCity, ASweepThatEndedWhileHeWasAwayIsReportedOnce) {
    sandbox->alterHero("Ann", [](auto& hero) { hero.stars[101] = 1; });
    // Count 0 with type 1 runs as long as the stamina lasts: 120 / 5 = 24 turns, or 72 minutes,
    // well within the two hours away.
    client.ask(3501, {{"id", 101}, {"type", 1}, {"count", 0}});
    sandbox.restart(2h);

    Client back(sandbox.ports().game);
    back.enterCity(uid);
    EXPECT_EQ(back.pushes(4).at(0)["ROLE"]["LEVEL"], 3);
    Json report = back.ask(3504);
    EXPECT_EQ(report["id"], 101);
    EXPECT_EQ(report["totaltime"], 0);
    EXPECT_EQ(report["mis"].size(), 24u);
    EXPECT_EQ(back.ask(3504)["res"], 1);
    EXPECT_EQ(ann().coin, 1000 + 24 * 120);
}

}  // namespace
}  // namespace oblin::test
