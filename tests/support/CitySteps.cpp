/*
 * Plays the player's moves through the city as touches on a running client, and returns once the
 * game's own state shows that they took effect. Buttons are looked up at the moment of the tap,
 * through the function table and the city's HUD, while walking turns a map point into a touch and
 * then watches the hero's action. A step that goes wrong is recorded as a test failure.
 */
#include "support/CitySteps.h"

#include "screens/city/FunctionRow.h"
#include "screens/story/CDramaManager.h"
#include "world/city/MainGameLayer.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin::test {

void tapFunction(GameClient& game, int functionId) {
    constexpr Vec2 kMenuButton{756, 40};
    const IconPlace place = FunctionRow::load(functionId).place;
    if (place != IconPlace::TopRow && !cityHud()->isMenuOpen()) {
        game.tap(kMenuButton);
        game.wait(1);
    }
    const std::optional<Vec2> button = cityHud()->getFuncBtnPos(place, functionId);
    ASSERT_TRUE(button) << "function " << functionId << " has no button";
    game.tap(*button);
}

bool enterDuels(GameClient& game) {
    constexpr int kActivities = 42;
    constexpr std::string_view kDuelTile = "13204301";
    constexpr std::string_view kEnter = "9805274";
    tapFunction(game, kActivities);
    // The await has already recorded a failure when it gives up, so the caller has only to stop.
    if (!game.await([&] { return game.findPicture(kDuelTile) != nullptr; })) return false;
    game.tapPicture(kDuelTile);
    game.tapPicture(kEnter);
    return game.awaitScene(SceneType::OnlinePvpLobby);
}

void walkTo(Game& game, Vec2 place) {
    game.tap(game.find<MainGameLayer>()->toWorld(place));
    awaitArrival(game);
}

void awaitArrival(Game& game) {
    EXPECT_TRUE(game.waitUntil([] { return !entities().getMe()->isDoing(EntityActionType::Walk); }, 15));
    game.settle();
}

void readStory(Game& game) {
    constexpr Vec2 kOnTheStreet{600, 100};
    constexpr int kMostPages = 40;
    // The cap bounds a story that never closes: 40 taps at 1.5 seconds come to about a minute.
    for (int taps = 0; taps < kMostPages && game.find<CDramaManager>(); ++taps) {
        game.tap(kOnTheStreet);
        game.wait(1.5);
    }
    EXPECT_FALSE(game.find<CDramaManager>()) << "the story did not end";
}

}  // namespace oblin::test
