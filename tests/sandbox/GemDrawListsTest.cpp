// The draws that the gem draw lists: the hero's newest, and the newest rare ones of every hero.
#include "Client.h"
#include "sandbox/features/Bag.h"

namespace oblin::test {
namespace {

constexpr int kCopperToken = 1000021;
constexpr int kRareRock = 1200013;
constexpr int kRoughRock = 1200011;

using GemDrawLists = InCity;

TEST_F(GemDrawLists, ARareDrawOutlivesTheHerosOwnTwentyNewestAndTheNewestRareComesLast) {
    sandbox->alterHero("Ann", [](auto& hero) {
        // Together with the draw asked for below this makes 22 draws: a rare one, nineteen rough
        // ones, a rare one and the new one. The first has thus left the hero's newest twenty and
        // can appear in the rare list alone.
        hero.workshop.gemDraws.push_back({1, kRareRock, 1, true});
        for (int id = 2; id <= 20; ++id) hero.workshop.gemDraws.push_back({id, kRoughRock, 1, false});
        hero.workshop.gemDraws.push_back({21, kRareRock, 2, true});
        sandbox::putIntoBag(hero, kCopperToken, 1);
    });
    ASSERT_EQ(client.ask(3001, {{"ID", kCopperToken}, {"G", 0}})["RES"], 0);

    const Json listed = client.ask(3000);
    EXPECT_EQ(listed["OL"].size(), 20U) << "the hero's own twenty newest";
    EXPECT_EQ(listed["OL"].front()["IID"], kRoughRock);
    const Json& rare = listed["HL"];
    // At least two, because the new draw may turn out rare as well and would then stand after
    // these.
    ASSERT_GE(rare.size(), 2U) << "the old rare draw is still among the newest rare ones";
    EXPECT_EQ(rare[0], (Json{{"IID", kRareRock}, {"IN", 1}, {"ID", 1}, {"NAME", ann().name}}));
    EXPECT_EQ(rare[1]["ID"], 21) << "the newest last, to stand on top of the list";
}

}  // namespace
}  // namespace oblin::test
