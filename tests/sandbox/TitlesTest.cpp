// Titles: what a hero owns, what he wears, and what the others in his city see of it.
#include "Client.h"

namespace oblin::test {
namespace {

// Lets one hero put on and take off titles while a second client in the same city watches through
// the presence pushes. Owned titles are a set, so the reply lists them by rising ID whatever order
// they were given in.
constexpr int kWarden = 4000004;
constexpr int kCrowned = 4000007;

TEST_F(InCity, ATitleIsWornOnlyWhenOwnedAndTheCitySeesItChange) {
    sandbox->alterHero("Ann", [](Sandbox::Hero& hero) { hero.titles = {kCrowned, kWarden}; });
    const int bea = sandbox->createHero("a1", "Bea", 1);
    Client other(sandbox.ports().game);
    other.enterCity(bea);
    // Takes out the pushes from entering, so that the later read holds only what the title causes.
    other.pushes(8);

    EXPECT_EQ(client.ask(40), (Json{{"RES", 0}, {"TS", {{{"ID", kWarden}}, {{"ID", kCrowned}}}}}));
    EXPECT_EQ(client.ask(41, {{"T", 4000001}})["RES"], 1) << "not his";
    EXPECT_EQ(ann().title, 0);
    EXPECT_EQ(client.ask(41, {{"T", kCrowned}})["RES"], 0);
    EXPECT_EQ(ann().title, kCrowned);
    other.ask(5);
    std::vector<Json> presence = other.pushes(8);
    ASSERT_EQ(column(presence, "type"), (std::vector{1, 0})) << "he leaves and comes back as he now is";
    EXPECT_EQ(presence[1]["userinfo"]["id"], uid);
    EXPECT_EQ(presence[1]["userinfo"]["t"], kCrowned);

    // Three requests follow, but only the middle one changes what is worn, so the watcher must see
    // a single leave and return.
    EXPECT_EQ(client.ask(41, {{"T", kCrowned}})["RES"], 0);
    EXPECT_EQ(client.ask(41, {{"T", 0}})["RES"], 0);
    EXPECT_EQ(client.ask(41, {{"T", 0}})["RES"], 0) << "with nothing worn too";
    other.ask(5);
    presence = other.pushes(8);
    ASSERT_EQ(column(presence, "type"), (std::vector{1, 0})) << "only a change is told";
    EXPECT_EQ(presence[1]["userinfo"]["t"], 0);

    sandbox.restart();
    EXPECT_EQ(ann().titles, (std::set{kWarden, kCrowned}));
}

}  // namespace
}  // namespace oblin::test
