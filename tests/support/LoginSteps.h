// The player's way through the login screens, by touch, for the tests of those screens and for whole journeys.
#pragma once

#include "support/Game.h"

namespace oblin::test {

// From the server list to the role screen, whose view has come to rest.
void logInTo(Game& game, std::string_view server = "Green Meadow");
// Until a view of the role screen has slid out and the next one in.
void awaitRoleView(Game& game);
// Taps the left (0), middle or right card.
void tapCard(Game& game, int card);
// Replaces what the name box holds.
void typeName(Game& game, std::string_view name);
// In the creation view. When the server accepts, the first chapter of the prologue is up afterwards.
void createHero(Game& game, std::string_view name, int occupation);
// Taps through the chapters; the switch to the prologue's fight has begun afterwards.
void skipPrologue(Game& game);
// In the selection view, with the marked hero; the switch to the city has begun afterwards.
void enterGame(Game& game);

}  // namespace oblin::test
