/*
 * Checks which cities the world map draws, and that journeys start from it by touch. The first two
 * tests lay the map over the scene after login and set the sandbox's answers before the request
 * they are meant for; the last one walks to the gate in the city instead. Results are read from
 * the layer's nodes, the client's player and the sandbox's hero.
 */
#include "core/SQLiteManager.h"
#include "model/player/CPersonalInfo.h"
#include "screens/common/Screens.h"
#include "screens/worldmap/WorldMapLayer.h"
#include "support/CitySteps.h"
#include "ui/layout/Buttons.h"

namespace oblin::test {
namespace {

constexpr int kSwitchMap = 6;
constexpr int kWorldInfo = 10;
constexpr int kOakvale = 100;
constexpr int kAshford = 200;
constexpr std::string_view kOakvaleButton = "10602102";
constexpr std::string_view kAshfordButton = "10602202";

class WorldMap : public GameTest {
protected:
    void open() {
        openScreenOn(&game.scene(), screen::kWorldMap);
        game.settle();
    }
};

TEST_F(WorldMap, OnlyShownCitiesWithASoundRowAreDrawn) {
    game.startLoggedIn();
    db().execute("INSERT INTO tbl_city (ID, MINMAP_RES, MINMAP_POS, CITY_POS) VALUES (300, 'a,b', '1,2,3', '4,5')");
    game.sandbox->answerNext(kWorldInfo, R"({"res":0,"worldinfo":[{"cid":100,"show":false},{"cid":200,"show":true},
                                                                  {"cid":300,"show":true},{"cid":400,"show":true}]})");
    open();
    // Only Ashford passes: Oakvale has a row but is not to be shown, while 300 and 400 are to be
    // shown and are still left out.
    for (const int city : {kOakvale, kAshford, 300, 400}) EXPECT_EQ(game.findTag(city) != nullptr, city == kAshford);
}

TEST_F(WorldMap, ARefusedJourneyCanBeTriedAgainAndTheOwnCityAsksNothing) {
    game.startLoggedIn();
    open();
    game.screenshot("world-map");
    game.tapPicture(kOakvaleButton);
    EXPECT_TRUE(game.sandbox->requests(kSwitchMap).empty());

    game.sandbox->answerNext(kSwitchMap, R"({"res":1})");
    game.tapPicture(kAshfordButton);
    // After the refusal the client must still be in its old city; the second tap then gets the
    // sandbox's own answer and succeeds.
    EXPECT_EQ(player().currentMapId, kOakvale);
    game.tapPicture(kAshfordButton);
    EXPECT_EQ(game.sandbox->hero(Game::kHeroName).city, kAshford);
}

TEST_F(WorldMap, TheRedGateOpensItAndACityLeadsThere) {
    constexpr Vec2 kRedGate{120, 100};
    game.startInCity();
    walkTo(game, kRedGate);
    game.screenshot("world-map-city");
    game.tapPicture(kBackButton.normal);
    EXPECT_FALSE(game.find<WorldMapLayer>());

    // Steps away first, so that the hero arrives at the gate anew.
    walkTo(game, {400, 100});
    walkTo(game, kRedGate);
    game.tapPicture(kAshfordButton);
    game.awaitScene(SceneType::MainCity);
    EXPECT_FALSE(game.find<WorldMapLayer>());
    EXPECT_TRUE(game.shows("Warden Isolde"));
}

}  // namespace
}  // namespace oblin::test
