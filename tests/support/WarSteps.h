// Steps of the guild war that several tests and the peer take alike.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "model/guildwar/GuildWar.h"
#include "screens/guildwar/FactionFightingUiLayer_Contest.h"
#include "support/Game.h"

namespace oblin {
class FactionMainItemUiLayer;
}

namespace sandbox {
struct GuildBook;
}

namespace oblin::test {

/// The lobby's card of that area, null while the lobby or the card is not shown.
FactionMainItemUiLayer* warCard(GameClient& client, int area);
/// Taps the card in the lobby, first dragging the list until the card stands whole. False without the card.
bool tapWarCard(GameClient& client, int area);
/// From the city, as the activity panel leads there, into the lobby, and by touch on the area's card onto its contest
/// screen, which an open one first closes for. False when the screen does not show.
bool openContest(GameClient& client, int area);
/// The contest screen's button of that tag, null while it is hidden.
Button* contestButton(GameClient& client, FactionFightingUiLayer_Contest::Tag tag);
/// Presses it; false when it is not shown.
bool pressContest(GameClient& client, FactionFightingUiLayer_Contest::Tag tag);
/// Types into the open amount dialog, over whatever it held, and presses its OK. False without the dialog.
bool typeAmount(GameClient& client, std::string_view typed);

/// Onto the area's battlefield the way the contest screen leads there: the entry, then the switch to the area's map.
/// False, with the player still in the city, when the server refuses either.
bool enterBattlefield(GameClient& client, int area, int side);

/// Sets the guilds of those names on sides 1 and 2 of the area's war, with these fighters entered, each as {uid, side}
/// and in his side's guild: a side without one would lose the war as soon as the fight begins.
void faceInWar(sandbox::GuildBook& book, int area, const std::string& first, const std::string& second,
               std::initializer_list<std::pair<int, int>> fighters);

/// Moves the client's clock on to the start of the fight as his entry reply told it, as a test moves the server's
/// timetable there: what he builds after a duel is then the field of the fight, not of the countdown.
void clockToTheFight();

/// How another player shows on the battlefield: "x,y" and then " red" for an enemy's name, " ghost" for a ghost and
/// " busy" for one who cannot be walked into; "none" without a figure.
std::string describeFigure(int uid);

/// Whether the battlefield's HUD comes to show these lives. They show only once the client's own preparation clock
/// has run out, however soon the server's countdown began, so that much of the game's time is stepped through first,
/// in frames and not against a real-time patience; the server's answer is then awaited in real time.
bool awaitWarLives(GameClient& client, FacFigUpdateLifes lives);

}  // namespace oblin::test
