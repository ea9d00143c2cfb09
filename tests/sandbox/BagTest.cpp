// The bag and the worn pieces as the server keeps them.
#include "Client.h"
#include "sandbox/features/Bag.h"

namespace oblin::test {
namespace {

constexpr int kHelm = 1100011;
constexpr int kHeadSlot = 2;

Json pageOne(Client& client) {
    return client.ask(120, {{"type", -1}, {"page", 1}});
}

TEST_F(InCity, TheBagKeepsItsGridsPiecesAndPricesAcrossARestart) {
    // A new hero's bag: the welcome gift, the helm with its sapphire, and the cards.
    const Json page = pageOne(client);
    // Sixteen grids make a page, numbered from 1 on the wire: index 8 of page 2 is grid 25, still
    // closed.
    ASSERT_EQ(page["baginfo"].size(), 16u);
    EXPECT_EQ(page["baginfo"][1]["ITEMINFO"]["MID"], kHelm);
    EXPECT_EQ(page["baginfo"][1]["ITEMINFO"]["RL"][0]["TY"], 2);
    EXPECT_EQ(page["baginfo"][15]["OPEN"], true);
    EXPECT_EQ(client.ask(120, {{"type", -1}, {"page", 2}})["baginfo"][8]["OPEN"], false);
    // Past the last page the answer has no baginfo, and at() turns that into an exception, where
    // operator[] on this temporary would add a null.
    EXPECT_THROW(client.ask(120, {{"type", -1}, {"page", 6}}).at("baginfo"), Json::exception);

    // Asking for 26 opens 25 on the way, so the 4 yuanbao pay for two grids.
    EXPECT_EQ(client.ask(130, {{"id", 26}, {"type", 2}})["cost"], 4);
    EXPECT_EQ(client.ask(130, {{"id", 26}, {"type", 2}})["res"], 1) << "open already";
    EXPECT_EQ(client.ask(130, {{"id", 41}, {"type", 2}})["res"], 4) << "past what VIP 0 allows";
    EXPECT_EQ(client.ask(122, {{"id", 2}, {"pos", kHeadSlot}, {"roleid", 0}})["res"], 0);
    EXPECT_EQ(client.ask(122, {{"id", 1}, {"pos", kHeadSlot}, {"roleid", 0}})["res"], 1) << "a gift is not worn";
    // After the weapon that a new hero has in hand.
    EXPECT_EQ(client.ask(32)["EQUIPLIST"][1]["MID"], kHelm);
    EXPECT_EQ(client.ask(137, {{"id", 1}, {"n", 1}})["RES"], 0);
    EXPECT_EQ(client.ask(4104, {{"GID", 3}})["RES"], 4102) << "three cards of five";
    client.ask(23, {{"TYPE", 0}, {"POS", 3}, {"ID", 210002}});

    // Taken after a grid, a worn piece, a used gift and a skill slot have all changed, so the
    // comparison after the restart covers each.
    const Sandbox::Hero before = ann();
    EXPECT_EQ(before.openGrids, 26);
    EXPECT_EQ(before.yuanbao, 200 - 4);
    EXPECT_EQ(sandbox::countInBag(before, 1000003), 3);
    sandbox.restart();
    EXPECT_EQ(ann(), before);
    Client again(sandbox.ports().game);
    const Json role = again.enterCity(uid)["ROLELIST"][0];
    EXPECT_EQ(role["EQUIPLIST"][1]["MID"], kHelm);
}

TEST_F(InCity, APieceComesOffOnlyIntoAFreeGrid) {
    client.ask(122, {{"id", 2}, {"pos", kHeadSlot}, {"roleid", 0}});
    sandbox->alterHero("Ann", [](auto& hero) {
        // Fills the empty grids, among them the one the helm left when it was put on.
        for (int grid = 0; grid < hero.openGrids; ++grid) {
            if (hero.bag[grid].isEmpty()) hero.bag[grid] = {.goods = 1000001, .count = 1};
        }
    });
    // The res stays 0 when nothing moves; latid tells the outcome, -1 meaning that no grid was
    // found.
    const Json full = client.ask(121, {{"fromtype", 1}, {"fromid", kHeadSlot}, {"totype", 0}, {"toid", 0}});
    EXPECT_EQ(full, (Json{{"res", 0}, {"comm", "panel2bag"}, {"latid", -1}}));
    EXPECT_TRUE(ann().worn.contains(kHeadSlot));
    sandbox->alterHero("Ann", [](auto& hero) { hero.bag[6] = {}; });
    // hero.bag counts from 0 and the wire from 1, so index 6 comes back as 7. The server picks the
    // grid, for toid is 0 both times.
    EXPECT_EQ(client.ask(121, {{"fromtype", 1}, {"fromid", kHeadSlot}, {"totype", 0}, {"toid", 0}})["latid"], 7);
    EXPECT_FALSE(ann().worn.contains(kHeadSlot));
}

}  // namespace
}  // namespace oblin::test
