// Steps of the guild war that several tests and the peer take alike.
#pragma once

#include <string>

#include "support/Game.h"

namespace oblin::test {

/// Onto the area's battlefield the way the contest screen leads there: the entry, then the switch to the area's map.
/// False, with the player still in the city, when the server refuses either.
bool enterBattlefield(GameClient& client, int area, int side);

/// How another player shows on the battlefield: "x,y" and then " red" for an enemy's name, " ghost" for a ghost and
/// " busy" for one who cannot be walked into; "none" without a figure.
std::string describeFigure(int uid);

}  // namespace oblin::test
