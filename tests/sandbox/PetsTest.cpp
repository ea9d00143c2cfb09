// The war pets as the server keeps them.
#include "Client.h"
#include "sandbox/features/Bag.h"
#include "sandbox/features/Pets.h"

namespace oblin::test {
namespace {

// Checks the war pets twice over: the status rules as plain functions, and the commands 4100 to
// 4108 through a client, with their effect on the hero that the sandbox holds. The fixture gives
// Ann two pets, since a status given to one can take it from the other.
constexpr int kWhelp = 5000001;
constexpr int kFox = 5000002;
constexpr int kGrain = 1000031;

class Pets : public InCity {
protected:
    void SetUp() override {
        sandbox->alterHero("Ann", [](auto& hero) {
            hero.functions.insert(119);
            hero.pets = {{.uid = 1, .id = kWhelp}, {.uid = 2, .id = kFox}};
            // Equals the highest uid given out above.
            hero.petUids = 2;
        });
    }
    std::vector<int> statuses() { return column(client.ask(4100)["PL"], "S"); }
    int status(int action, int uid) { return client.ask(4101, {{"T", action}, {"U", uid}})["RES"]; }
};

TEST(PetRules, OneFollowerAndOneFighterAtATime) {
    struct Case {
        int status, action, after;
    };
    // Status 2 is a pet at rest; following adds 1 and fighting adds 2, so 5 does both. Actions 1
    // and 6 start and stop following, 4 and 2 start and stop fighting, 0 releases, and -1 means
    // refused.
    const Case cases[] = {{2, 1, 3}, {4, 1, 5}, {3, 6, 2}, {5, 6, 4},  {2, 4, 4}, {3, 4, 5},
                          {4, 2, 2}, {5, 2, 3}, {5, 0, 0}, {2, 7, -1}, {9, 1, -1}};
    for (const Case& each : cases)
        EXPECT_EQ(sandbox::petStatusAfter(each.status, each.action), each.after) << each.status << each.action;
    // Gives what is left to a pet once another has taken a new status. A pet at 5 keeps only
    // fighting (4) when the other follows (3), while a follower (3) is untouched by a new fighter
    // (4).
    EXPECT_EQ(sandbox::otherPetStatus(5, 3), 4);
    EXPECT_EQ(sandbox::otherPetStatus(5, 4), 3);
    EXPECT_EQ(sandbox::otherPetStatus(5, 5), 2);
    EXPECT_EQ(sandbox::otherPetStatus(3, 4), 3);
}

TEST_F(Pets, StatusesReleaseAndTheLoginAgreeAcrossARestart) {
    EXPECT_EQ(statuses(), (std::vector{2, 2}));
    EXPECT_EQ(status(1, 1), 0);
    EXPECT_EQ(status(4, 2), 0);
    EXPECT_EQ(status(4, 1), 0) << "the follower goes to battle, the fox rests";
    EXPECT_EQ(statuses(), (std::vector{5, 2}));
    EXPECT_EQ(ann().pet, kWhelp);
    EXPECT_EQ(status(1, 9), 4100) << "no such pet";
    EXPECT_EQ(status(3, 1), 4100) << "no such action";

    const int coins = ann().coin;
    EXPECT_EQ(status(0, 2), 0);
    EXPECT_EQ(ann().coin, coins + 1200) << "the fox's price";
    EXPECT_EQ(client.ask(4100)["PL"].size(), 1u);

    const Sandbox::Hero before = ann();
    sandbox.restart();
    EXPECT_EQ(ann(), before);
    Client again{sandbox.ports().game};
    const Json info = again.enterCity(uid);
    EXPECT_EQ(info["PET"], kWhelp);
    EXPECT_EQ(info["FPET"], kWhelp);
}

TEST_F(Pets, TrainingTakesTheMaterialAndTheLockPriceAndRaisesAnUnlockedElement) {
    EXPECT_EQ(client.ask(4103, {{"T", 1}, {"L", Json::array()}})["RES"], 4102) << "no grain";
    sandbox->alterHero("Ann", [](auto& hero) { sandbox::putIntoBag(hero, kGrain, 2); });
    const Json info = client.ask(4102);
    EXPECT_EQ(info["II"][0]["NUM"], 2);
    EXPECT_EQ(info["WX"].size(), 5u);

    const int yuanbao = ann().yuanbao;
    // Locking four of the five elements leaves one possible outcome, which can then be asserted.
    const Json locks = Json::array({{{"T", 1}}, {{"T", 2}}, {{"T", 3}}, {{"T", 4}}});
    const Json trained = client.ask(4103, {{"T", 1}, {"L", locks}});
    ASSERT_EQ(trained["RES"], 0);
    EXPECT_EQ(trained["T"], 5) << "the only element left open";
    EXPECT_GT(trained["EXP"].get<int>() + trained["LVL"].get<int>(), 1);
    EXPECT_EQ(trained["II"][0]["NUM"], 1);
    EXPECT_EQ(ann().yuanbao, yuanbao - 16) << "four locks in the normal way";
    const Json allFive = Json::array({{{"T", 1}}, {{"T", 2}}, {{"T", 3}}, {{"T", 4}}, {{"T", 5}}});
    // One grain is left, so this refusal is not for want of material.
    EXPECT_NE(client.ask(4103, {{"T", 1}, {"L", allFive}})["RES"], 0);
}

TEST_F(Pets, StrengtheningLightsStarsUntilTheStageMustLevelUp) {
    EXPECT_EQ(client.ask(4108)["L"], 1);
    EXPECT_EQ(client.ask(4107)["RES"], 4110) << "stars missing";
    sandbox->alterHero("Ann", [](auto& hero) {
        // Without coins the T 0 way has to fail, while T 1 is paid for in yuanbao.
        hero.coin = 0;
        hero.yuanbao = 10000;
    });
    EXPECT_EQ(client.ask(4106, {{"T", 0}})["RES"], 14);
    int star = 0;
    // How many presses a star takes is not fixed here. The limit turns a star that never rises
    // into a failed ASSERT instead of an endless loop.
    for (int presses = 0; presses < 200 && star < 10; ++presses) {
        const Json reply = client.ask(4106, {{"T", 1}});
        ASSERT_EQ(reply["RES"], 0);
        EXPECT_GT(reply["AE"].get<int>(), 0);
        star = reply["S"];
    }
    ASSERT_EQ(star, 10);
    EXPECT_EQ(client.ask(4106, {{"T", 1}})["RES"], 4109);
    const Json up = client.ask(4107);
    EXPECT_EQ(up["RES"], 0);
    EXPECT_EQ(up["L"], 2);
    EXPECT_EQ(up["S"], 0);
    // The stars are full, so the refusal can only concern the stage, not missing stars as at the
    // start.
    sandbox->alterHero("Ann", [](auto& hero) { hero.petTraining = {.stage = 4, .star = 10}; });
    EXPECT_EQ(client.ask(4107)["RES"], 4111) << "the top stage";
}

}  // namespace
}  // namespace oblin::test
