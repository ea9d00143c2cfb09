// The guild war's rules that need no window: where an area stands in time, the battlefield's halves and fire walls,
// what a player's state code does to his figure, whom walking into starts a duel with, the price of a yuanbao bet,
// and who sees which button.
#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "model/guildwar/GuildWar.h"

namespace oblin {

// ---- Time.
enum class WarStage { Preparation, CollisionCountdown, Fighting };

struct WarTimeline {
    WarStage stage = WarStage::Fighting;
    int secondsToCollisions = 0;  ///< Negative once the preparation is over.
    int collisionLength = 0;
    /// To the fight: the collisions' start and their countdown's length. At 0 the fight has begun.
    int secondsToFight() const { return secondsToCollisions + collisionLength; }
};
/// From the entry reply's "FT", the time that reply arrived, now, and the area's countdown in minutes.
WarTimeline warTimeline(int secondsToCollisionsAtEntry, std::time_t entryTime, std::time_t now, int countdownMinutes);

/// Whether the end tip falls between two readings of the end countdown's elapsed seconds: once each at 0, 7, 14, 21
/// and 28 seconds.
bool endTipFallsBetween(double before, double after);
inline constexpr double kEndCountdownSeconds = 30;

// ---- The battlefield.
inline constexpr int kWallSprites = 5;

struct WarField {
    Rect full;
    float column = 0;
    std::array<Vec2, kWallSprites> leftWall;
    std::array<Vec2, kWallSprites> rightWall;

    /// Where a side may walk behind the walls; the whole band for any other side.
    Rect halfOf(int side) const;
    /// (0, 0) for any other side.
    Vec2 startOf(int side) const;
};
/// The map's whole walkable band cut in nine columns.
WarField warField(const Rect& band);

// ---- What a state code of the position message does to a figure.
enum class Turn : std::uint8_t { Keep, On, Off };

struct WarStateLook {
    Turn ghostLook = Turn::Keep;
    Turn fightingIcon = Turn::Keep;
    bool killedIcon = false;
    Turn busy = Turn::Keep;   ///< The figure's fight state: a busy one cannot be walked into.
    Turn ghost = Turn::Keep;  ///< Membership of the sets.
    Turn fighting = Turn::Keep;
    bool out = false;
    bool sparesTheOut = false;  ///< The look and fight state stay on one who is out of the war.
    bool onArrival = false;     ///< Also drawn on a figure made for one who stood so already.
};
enum WarStateCode {
    kWarPlain = 0,
    kWarGhost = 1,
    kWarFightStarts = 2,
    kWarGhostOver = 3,
    kWarFightOver = 4,
    kWarOut = 5
};
/// Null for a code that does nothing.
const WarStateLook* warStateLook(int code);

/// The ids that the battlefield keeps of the others.
struct WarSets {
    std::set<int> enemies;
    std::set<int> present;
    std::set<int> ghosts;
    std::set<int> fighting;
    std::set<int> out;

    /// An enemy who is free to be walked into.
    bool isFreeEnemy(int id) const;
};
/// Applies the sets' part of a look.
void applyLook(WarSets& sets, int id, const WarStateLook& look);

struct WarFigure {
    int id = 0;
    Vec2 position;  ///< Where he was last told to stand.
    bool drawn = false;
    bool busy = false;
};
/// The free enemy of lowest id who stands inside the hero's rectangle.
std::optional<int> pickCollision(const Rect& hero, std::span<const WarFigure> others, const WarSets& sets);

// ---- Bets.
struct ChipPriceRow {
    int times = 0;
    int costYuanbao = 0;
    int chips = 0;
};
using ChipPrices = std::map<int, ChipPriceRow>;  ///< By "TIMES".
/// The price of the next yuanbao bet after `betsSoFar`: its own row, else the last row's, else 0.
int chipPrice(const ChipPrices& prices, int betsSoFar);

// ---- Who sees what.
struct BidButtons {
    Turn bid = Turn::Keep;
    Turn add = Turn::Keep;
    bool hideOwnRow = false;
    bool leaderNotBid = false;  ///< The toast that his guild has not bid.
};
/// The contest screen's answer to the player's guild role; nothing in the betting layout but for one without a guild.
BidButtons bidButtonsFor(int role, bool biddingLayout, int ownAmount);
/// Leaders and managers put out the others, until the collision countdown starts.
bool mayPutOut(bool countdownStarted, int viewerRole, int memberRole);

// ---- The lobby's cards.
/// What a card shows of its area's phase: the key of its phase line, and whether it counts the phase down.
struct AreaCardLook {
    std::string_view phaseKey;
    bool countsDown = false;
};
/// Null for the idle phase, which shows the bidding's weekday and hours, and for any code the lobby does not know.
const AreaCardLook* areaCardLook(int status);
/// The name of a bidding weekday, 0 Sunday; empty for any other number.
std::string_view weekdayKey(int weekday);

/// A guild holds an area when a holder's name is its own; one without a guild (no name) holds none.
bool holdsNoArea(const FactionStatusInfo& areas);
/// The winning side's guild, or empty while there is none.
std::string winnerName(const FacFtingUiBetInfo& panel);

/// Only an amount above 0 is bid.
std::optional<int> bidAmount(std::string_view typed);

}  // namespace oblin
