// The player's ways through the main city, by touch, for the tests of its screens and for whole journeys.
#pragma once

#include "support/Game.h"

namespace oblin::test {

// Taps the function's button, opening the menu first when it is in there.
void tapFunction(GameClient& game, int functionId);
// From the city through the activity panel, which asks for the hero's fight values on the way, into the duel lobby.
[[nodiscard]] bool enterDuels(GameClient& game);
// Taps a place of the map, which must be in view, and waits for the hero to get there.
void walkTo(Game& game, Vec2 place);
// Until the hero stands and what that caused is answered.
void awaitArrival(Game& game);
// Taps on the street, which a story keeps to itself, until the story is over.
void readStory(Game& game);

}  // namespace oblin::test
