// The spirits as the server keeps them: the bag and its grids, the slots, the hunting house and the shop.
#include "Client.h"
#include "sandbox/features/Spirits.h"

namespace oblin::test {
namespace {

// Checks the absorbing rule by direct calls, and the rest through a client's numbered requests.
// The tests lay out a hero's spirits by altering his record, send a request, and compare the
// reply, a fresh listing or the record itself. The fixture opens the function and lists the bag
// first, since the helpers work on grids that must already exist. Later steps within a test often
// rely on what earlier ones left behind.
constexpr int kBear = 1300001;   // quality 2
constexpr int kHawk = 1300002;   // quality 3
constexpr int kDew = 1300013;    // quality 1, only food
constexpr int kGold = 1300015;   // quality 0, coins
constexpr int kShard = 1300016;  // quality 6, debris
// The two places a move can name in from and to; fromid and toid are then the index within that
// place.
constexpr int kBag = -1;
constexpr int kSlot = 0;

class Spirits : public InCity {
protected:
    // The assertion matters here: when it fails in SetUp, the test body is not run, so no test
    // goes on without a bag.
    void SetUp() override {
        sandbox->alterHero("Ann", [](auto& hero) { hero.functions.insert(20); });
        ASSERT_EQ(client.ask(180)["RES"], 0);
    }
    // Replaces the whole grid and opens it even if it was closed. A grid number past the end
    // throws, because of at().
    void put(int grid, int fate, int grade = 1, int experience = 0, bool locked = false) {
        sandbox->alterHero("Ann", [=](auto& hero) {
            hero.spirits.bag.at(grid) = {
                .open = true, .fate = fate, .grade = grade, .experience = experience, .locked = locked};
        });
    }
    // Lists the bag anew at each call, so it shows the state after the latest request.
    Json grid(int id) { return client.ask(180)["BL"][id]; }
    // Gives the result code alone; a test that needs the resulting spirit in SF sends 182 itself.
    int move(int from, int fromId, int to, int toId) {
        return client.ask(182, {{"from", from}, {"fromid", fromId}, {"to", to}, {"toid", toId}})["RES"];
    }
};

// Ranks are compared by quality, then grade, then experience, and a later field counts only when
// the earlier ones are equal. So {3, 1, 0} beats {2, 9, 900} on quality alone, and {3, 2, 5} beats
// {3, 1, 50} on grade. The source must be strictly greater to win.
TEST(SpiritRules, TheStrongerAbsorbsAndATieGoesToTheTarget) {
    struct Case {
        sandbox::SpiritRank source, target;
        bool sourceWins;
    };
    const Case cases[] = {{{3, 1, 0}, {2, 9, 900}, true},
                          {{2, 9, 900}, {3, 1, 0}, false},
                          {{3, 2, 5}, {3, 1, 50}, true},
                          {{3, 2, 10}, {3, 2, 11}, false},
                          {{3, 2, 10}, {3, 2, 10}, false}};
    for (const Case& each : cases)
        EXPECT_EQ(sandbox::sourceAbsorbs(each.source, each.target), each.sourceWins)
            << each.source.quality << each.source.grade << each.source.experience;
}

TEST_F(Spirits, TheBagOpensItsFreeGridsAndSellsTheOthersUpToTheOneAsked) {
    const Json bag = client.ask(180);
    ASSERT_EQ(bag["BL"].size(), 16u);
    EXPECT_EQ(column(bag["BL"], "O"), (std::vector{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(client.ask(188, {{"gid", 3}})["RES"], 2) << "open already";
    // Grids count from 0 and eight are open, so asking for 10 means buying 8, 9 and 10 for 45,
    // which 30 yuanbao cannot pay; nothing is bought in part. Asking for 9 costs 25 and leaves 5.
    sandbox->alterHero("Ann", [](auto& hero) { hero.yuanbao = 30; });
    EXPECT_EQ(client.ask(188, {{"gid", 10}})["RES"], 3) << "10 + 15 + 20 yuanbao";
    EXPECT_EQ(ann().yuanbao, 30);
    EXPECT_EQ(client.ask(188, {{"gid", 9}})["RES"], 0);
    EXPECT_EQ(ann().yuanbao, 30 - 10 - 15);
    EXPECT_EQ(grid(9)["O"], 1);
    EXPECT_EQ(grid(10)["O"], 0);
}

TEST_F(Spirits, MovesMergesAndLocksFollowTheAbsorberRule) {
    put(0, kBear, 1, 5);
    put(1, kHawk, 1, 0);
    put(2, kDew, 1, 7);
    EXPECT_EQ(move(kBag, 2, kSlot, 0), 2) << "food does not go on the hero";
    EXPECT_EQ(move(kBag, 5, kBag, 6), 4) << "no spirit to move";
    EXPECT_EQ(move(kBag, 0, kBag, 12), 3) << "a closed grid";
    EXPECT_EQ(move(kBag, 0, kSlot, 7), 3) << "a slot above the hero's level";

    // Slot 0 is still empty, so this is a plain move that clears grid 1. The next request finds
    // the hawk there and becomes a merge.
    const Json moved = client.ask(182, {{"from", kBag}, {"fromid", 1}, {"to", kSlot}, {"toid", 0}});
    ASSERT_EQ(moved["RES"], 0);
    EXPECT_EQ(moved["SF"]["ID"], kHawk);
    EXPECT_EQ(grid(1)["F"]["ID"], 0);
    EXPECT_EQ(client.ask(187, {{"roleid", 0}})["RL"][0]["F"]["ID"], kHawk);

    // The bear (quality 2) falls into the hawk (quality 3) in the slot: 5 of its own and 20 of its quality.
    const Json merged = client.ask(182, {{"from", kBag}, {"fromid", 0}, {"to", kSlot}, {"toid", 0}});
    ASSERT_EQ(merged["RES"], 0);
    EXPECT_EQ(merged["SF"]["ID"], kHawk);
    EXPECT_EQ(merged["SF"]["CEXP"], 25);
    EXPECT_EQ(merged["SF"]["GR"], 1) << "within grade 1's 30";

    put(3, kBear, 1, 0, true);
    EXPECT_EQ(move(kBag, 2, kBag, 3), 2) << "a locked spirit does not merge";
    // Type 2 unlocks the grid given in para, after which the move refused just before goes
    // through.
    EXPECT_EQ(client.ask(181, {{"type", 2}, {"para", 3}})["RES"], 0);
    EXPECT_EQ(grid(3)["F"]["L"], 0);
    // The source wins here and ends in the target's grid, so that the answer's spirit is the target's.
    EXPECT_EQ(move(kBag, 3, kBag, 2), 0);
    EXPECT_EQ(grid(2)["F"]["ID"], kBear);
    EXPECT_EQ(grid(2)["F"]["CEXP"], 40 + 7) << "the base of the dew's quality and its own";
    EXPECT_EQ(grid(2)["F"]["GR"], 2) << "past grade 1's 20";
}

TEST_F(Spirits, MergeAllLeavesTheLockedAndGivesTheRestToTheStrongest) {
    put(0, kBear, 1, 0);
    put(1, kHawk, 1, 0);
    put(2, kDew, 1, 0);
    put(3, kBear, 1, 0, true);
    const Json merged = client.ask(181, {{"type", 0}});
    ASSERT_EQ(merged["RES"], 0);
    EXPECT_EQ(merged["BL"][1]["F"]["ID"], kHawk);
    // The open bear gives 20 and the dew 40. The locked bear would have made it 80.
    EXPECT_EQ(merged["BL"][1]["F"]["CEXP"], 20 + 40);
    EXPECT_EQ(merged["BL"][0]["F"]["ID"], 0);
    EXPECT_EQ(merged["BL"][3]["F"]["ID"], kBear) << "locked";
    // The hawk and the locked bear are still in the bag, but a lone unlocked spirit has no
    // partner.
    EXPECT_EQ(client.ask(181, {{"type", 0}})["RES"], 2) << "nothing left to merge";
}

TEST_F(Spirits, HuntingPaysBringsFatesAndPickingFillsTheBagUntilItIsFull) {
    // If each hunt brings at least one fate, fourteen hunts at 100 coins fill the house, so 1,400
    // coins are enough and money does not end the loop below.
    sandbox->alterHero("Ann", [](auto& hero) { hero.coin = 100000; });
    EXPECT_EQ(client.ask(184, {{"hid", 2}})["RES"], 2) << "that hunter is away";
    const Json hunted = client.ask(184, {{"hid", 0}});
    ASSERT_EQ(hunted["RES"], 0);
    EXPECT_EQ(ann().coin, 100000 - 100);
    EXPECT_GE(hunted["FL"].size(), 1u);
    EXPECT_EQ(hunted["HL"].size(), 5u);
    while (ann().spirits.house.size() < 14) ASSERT_EQ(client.ask(184, {{"hid", 0}})["RES"], 0);
    EXPECT_EQ(client.ask(184, {{"hid", 0}})["RES"], 3) << "the house holds fourteen";
    const Json view = client.ask(183);
    EXPECT_EQ(view["FL"].size(), 14u);
    std::set<int> gids;
    for (const Json& fate : view["FL"]) gids.insert(fate["GID"].get<int>());
    EXPECT_EQ(gids.size(), 14u) << "each has its own id";

    // Eight open grids, some of them taken by coins and debris instead.
    sandbox->alterHero("Ann", [](auto& hero) {
        // Fixes the mix whatever the hunts brought: two gold, one shard and eleven bears. The ids
        // stay as they were.
        for (std::size_t each = 0; each < 14; ++each) hero.spirits.house[each].fate = each < 2 ? kGold : kBear;
        hero.spirits.house[2].fate = kShard;
    });
    const int coins = ann().coin;
    EXPECT_EQ(client.ask(185, {{"fid", 9999}})["RES"], 2);
    // An fid of -1 picks everything. The gold and the shard need no grid and eight bears fill the
    // bag, which leaves three in the house. The code is 3 although the picks made before the bag
    // filled are kept.
    const Json some = client.ask(185, {{"fid", -1}});
    EXPECT_EQ(some["RES"], 3) << "the bag filled";
    EXPECT_EQ(some["FL"].size(), 14u - 3 - 8);
    EXPECT_EQ(some["CN"], 20);
    EXPECT_EQ(ann().coin, coins + 2 * 150);
    EXPECT_EQ(client.ask(185, {{"fid", some["FL"][0]["GID"]}})["RES"], 3);

    sandbox.restart();
    Client again{sandbox.ports().game};
    again.enterCity(uid);
    EXPECT_EQ(again.ask(183)["FL"].size(), 3u);
    // The 20 debris from the shard, reported as CN by the pick, is listed as FM with the bag.
    EXPECT_EQ(again.ask(180)["FM"], 20);
}

TEST_F(Spirits, TheFourthHunterIsCalledForYuanbaoOnceUntilHeHunts) {
    sandbox->alterHero("Ann", [](auto& hero) { hero.yuanbao = 30; });
    const Json called = client.ask(184, {{"hid", -1}});
    EXPECT_EQ(called["RES"], 0);
    EXPECT_FALSE(called.contains("HL"));
    EXPECT_EQ(ann().yuanbao, 10);
    EXPECT_EQ(client.ask(184, {{"hid", -1}})["RES"], 7) << "he is here already";
    EXPECT_EQ(client.ask(183)["HL"][3]["CA"], 1);
    EXPECT_EQ(client.ask(184, {{"hid", 3}})["RES"], 0);
    EXPECT_EQ(client.ask(183)["HL"][3]["CA"], 0) << "he went home";
    // The call cost 20 of the 30 yuanbao. Code 5 instead of 7 also shows that the hunter is no
    // longer there.
    EXPECT_EQ(client.ask(184, {{"hid", -1}})["RES"], 5) << "ten yuanbao are too few";
}

TEST_F(Spirits, TheShopSellsForDebrisIntoTheBag) {
    // Between the two prices: the bear costs 10, the hawk 30.
    sandbox->alterHero("Ann", [](auto& hero) { hero.spirits.debris = 15; });
    EXPECT_EQ(client.ask(189, {{"tid", kGold}})["RES"], 2) << "not for sale";
    EXPECT_EQ(client.ask(189, {{"tid", kHawk}})["RES"], 4) << "30 debris";
    const Json bought = client.ask(189, {{"tid", kBear}});
    EXPECT_EQ(bought["RES"], 0);
    EXPECT_EQ(bought["CN"], 5);
    EXPECT_EQ(grid(0)["F"]["ID"], kBear);
    sandbox->alterHero("Ann", [](auto& hero) {
        hero.spirits.debris = 100;
        // Fills the open grids only, so the refusal also shows that closed, empty grids do not
        // count as room.
        for (auto& each : hero.spirits.bag) each.fate = each.open ? kBear : 0;
    });
    EXPECT_EQ(client.ask(189, {{"tid", kBear}})["RES"], 5) << "the bag is full";
    EXPECT_EQ(ann().spirits.debris, 100);
}

}  // namespace
}  // namespace oblin::test
