// The forge, the rock bag and the gem draw as the server keeps them: its own rolls, and all of it across a restart.
#include "Client.h"
#include "sandbox/features/Bag.h"

namespace oblin::test {
namespace {

constexpr int kSwordSlot = 1;
constexpr int kCopperToken = 1000021;
constexpr int kStarToken = 1000024;

class Workshop : public InCity {
protected:
    // The piece is looked up anew on each call; at throws if nothing is worn in that slot.
    int sword() { return ann().worn.at(kSwordSlot).piece; }
};

TEST_F(Workshop, ReinforcingRunsTheCoolDownOnTheServersClockAndLocksAboveHalfAnHour) {
    // The hero gets function 4 and coins enough for six reinforcements, so that no other refusal
    // comes before the lock.
    sandbox->alterHero("Ann", [](auto& hero) {
        hero.functions.insert(4);
        hero.level = 10;
        hero.coin = 10000;
    });
    EXPECT_EQ(client.ask(140)["CTM"], 0);
    // The assertion stops at the first refusal, since the figures below hold only after six
    // successes.
    for (int step = 0; step < 6; ++step)
        ASSERT_EQ(client.ask(141, {{"EID", sword()}, {"IS_ZK", false}})["RES"], 0) << step;
    const Json state = client.ask(140);
    // Six steps bring the cool-down to 1800 seconds, 300 a step, and at exactly half an hour the
    // lock is already on.
    EXPECT_EQ(state["CTM"], 1800);
    EXPECT_EQ(state["IC"], 1);
    EXPECT_EQ(client.ask(141, {{"EID", sword()}, {"IS_ZK", false}})["RES"], 11) << "locked";
    // The refused seventh attempt has not raised the level.
    EXPECT_EQ(ann().worn.at(kSwordSlot).level, 7);

    sandbox->advanceClock(std::chrono::seconds{600});
    EXPECT_EQ(client.ask(140)["CTM"], 1200);
    const int yuanbao = ann().yuanbao;
    EXPECT_EQ(client.ask(145)["RES"], 0);
    // Half the minutes left plus one, in whole numbers: 1200 seconds are 20 minutes, so 10 + 1 =
    // 11 yuanbao.
    EXPECT_EQ(ann().yuanbao, yuanbao - (1200 / 60 / 2 + 1));
    EXPECT_EQ(client.ask(140), (Json{{"RES", 0}, {"CTM", 0}, {"IC", 0}}));
}

TEST_F(Workshop, EveryDrawIsRolledKeptAndListedAcrossARestart) {
    sandbox->alterHero("Ann", [](auto& hero) {
        sandbox::putIntoBag(hero, kCopperToken, 1);
        sandbox::putIntoBag(hero, kStarToken, 1);
    });
    EXPECT_EQ(client.ask(3001, {{"ID", kCopperToken}, {"G", 0}})["A"].size(), 1U);
    EXPECT_EQ(client.ask(3001, {{"ID", kCopperToken}, {"G", 0}})["RES"], 2) << "no token left";
    const Json star = client.ask(3001, {{"ID", kStarToken}, {"G", 0}});
    EXPECT_EQ(star["A"].size(), 10U);
    EXPECT_EQ(star["N"], 0);
    EXPECT_EQ(client.ask(3001, {{"ID", 42}, {"G", 0}})["RES"], 2) << "no such kind";

    const Sandbox::Hero before = ann();
    // One gem from the copper token and ten from the star token are kept; the two refused draws
    // left no entry.
    EXPECT_EQ(before.workshop.gemDraws.size(), 11U);
    const Json listed = client.ask(3000);
    EXPECT_EQ(listed["OL"].size(), 11U);
    EXPECT_EQ(listed["TL"].size(), 4U);
    sandbox.restart();
    // The whole hero is compared, so a field that is not saved shows up here as well.
    EXPECT_EQ(ann(), before);
    Client again(sandbox.ports().game);
    again.enterCity(uid);
    const Json after = again.ask(3000);
    EXPECT_EQ(after["OL"], listed["OL"]);
    EXPECT_EQ(after["HL"], listed["HL"]);
}

TEST_F(Workshop, AFullBagRefusesTheWholeDrawAndTakesNothing) {
    sandbox->alterHero("Ann", [](auto& hero) {
        sandbox::putIntoBag(hero, kStarToken, 1);
        // The token goes in first because this loop takes every open grid that is still empty.
        // After it there is no room for even one of the ten gems.
        for (int grid = 0; grid < hero.openGrids; ++grid) {
            if (hero.bag[grid].isEmpty()) hero.bag[grid] = {.goods = 1000001, .count = 1};
        }
    });
    const Sandbox::Hero before = ann();
    // Here 3001 is also the answer's refusal code, apart from being the request's number.
    EXPECT_EQ(client.ask(3001, {{"ID", kStarToken}, {"G", 0}})["RES"], 3001);
    // The token is still in the bag, so the room is checked before anything is taken.
    EXPECT_EQ(ann(), before);
}

}  // namespace
}  // namespace oblin::test
