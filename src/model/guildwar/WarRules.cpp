/*
 * Computes the guild war's answers from the arguments alone, with no state kept between calls.
 * Time comes first: a timeline derived from the entry reply gives the stage. The battlefield
 * geometry, state looks and id sets then serve the fight: a code picks a look, applyLook writes it
 * into the sets, and pickCollision reads those sets to choose an opponent. The remaining functions
 * settle prices, buttons and names for the screens.
 */
#include "model/guildwar/WarRules.h"

#include <algorithm>

#include "base/Text.h"

namespace oblin {

WarTimeline warTimeline(int secondsToCollisionsAtEntry, std::time_t entryTime, std::time_t now, int countdownMinutes) {
    // The seconds given at entry shrink by the time passed since. With 100 at entry, 130 seconds
    // gone and a countdown of 5 minutes, this gives -30 and a length of 300, so 270 seconds remain
    // to the fight.
    WarTimeline timeline{.secondsToCollisions = static_cast<int>(secondsToCollisionsAtEntry + entryTime - now),
                         .collisionLength = countdownMinutes * 60};
    if (timeline.secondsToCollisions > 0) {
        timeline.stage = WarStage::Preparation;
    } else if (timeline.secondsToFight() > 0) {
        timeline.stage = WarStage::CollisionCountdown;
    }
    // With neither branch taken the stage keeps its default, Fighting; exactly 0 seconds to the
    // fight already counts as that.
    return timeline;
}

bool endTipFallsBetween(double before, double after) {
    constexpr int kEvery = 7;
    for (int moment = 0; moment < kEndCountdownSeconds; moment += kEvery) {
        // The lower end is included and the upper is not, so back-to-back readings report a moment
        // once: 6.9 to 7.0 misses 7, and 7.0 to 7.1 hits it.
        if (before <= moment && moment < after) return true;
    }
    return false;
}

namespace {

// Each wall is five flames stacked upwards from the band's middle, bowed towards its own side in the middle.
constexpr float kWallRise[kWallSprites] = {0, 50, 100, 150, 200};
// The largest bow equals kWallGap, so each half from halfOf ends level with its wall's outermost
// flames.
constexpr float kWallBow[kWallSprites] = {50, 25, 0, 25, 50};
constexpr float kWallGap = 50;  ///< Between a wall and the edge of the column it stands in.

}  // namespace

// For a band from x 0 to 1800 a column is 200 wide and the walls stand at 800 and 1000, with their
// outer flames at 750 and 1050. The two middle flames bow by 0 and so come closest to each other.
WarField warField(const Rect& band) {
    WarField field{.full = band, .column = band.right() / 9};
    const float middle = band.center().y;
    const float leftWall = band.x + 4 * field.column;
    const float rightWall = band.x + 5 * field.column;
    for (int i = 0; i < kWallSprites; ++i) {
        field.leftWall[i] = {leftWall - kWallBow[i], middle + kWallRise[i]};
        field.rightWall[i] = {rightWall + kWallBow[i], middle + kWallRise[i]};
    }
    return field;
}

Rect WarField::halfOf(int side) const {
    if (side == 1) return {full.x, full.y, 4 * column - kWallGap, full.height};
    if (side == 2) {
        const float left = full.x + 5 * column + kWallGap;
        return {left, full.y, full.right() - left, full.height};
    }
    return full;
}

Vec2 WarField::startOf(int side) const {
    if (side != 1 && side != 2) return {};
    // One column from the centre lies behind the side's own wall: in a band from 0 to 1800, x is
    // 700 or 1100, while the halves end at 750 and start at 1050.
    return {full.center().x + (side == 1 ? -column : column), full.center().y};
}

const WarStateLook* warStateLook(int code) {
    using enum Turn;
    // Indexed by WarStateCode, so the rows must keep that order. Row 0 only fills the place of
    // kWarPlain and is not handed out. The last row gives the ghost look without touching the
    // ghosts set; it marks the player as out instead.
    static constexpr WarStateLook kLooks[] = {
        {},
        {.ghostLook = On, .busy = On, .ghost = On, .onArrival = true},
        {.fightingIcon = On, .busy = On, .fighting = On, .onArrival = true},
        {.ghostLook = Off, .busy = Off, .ghost = Off, .sparesTheOut = true},
        {.fightingIcon = Off, .busy = Off, .fighting = Off},
        {.ghostLook = On, .killedIcon = true, .busy = On, .out = true, .onArrival = true},
    };
    if (code <= kWarPlain || code > kWarOut) return nullptr;
    return &kLooks[code];
}

bool WarSets::isFreeEnemy(int id) const {
    return enemies.contains(id) && !fighting.contains(id) && !ghosts.contains(id) && !out.contains(id);
}

void applyLook(WarSets& sets, int id, const WarStateLook& look) {
    const auto turn = [id](std::set<int>& set, Turn how) {
        if (how == Turn::On) set.insert(id);
        if (how == Turn::Off) set.erase(id);
    };
    turn(sets.ghosts, look.ghost);
    turn(sets.fighting, look.fighting);
    // Ids are only added to this set here; no look takes one out again.
    if (look.out) sets.out.insert(id);
}

std::optional<int> pickCollision(const Rect& hero, std::span<const WarFigure> others, const WarSets& sets) {
    std::optional<int> picked;
    for (const WarFigure& other : others) {
        if (!other.drawn || other.busy || !sets.isFreeEnemy(other.id) || !hero.contains(other.position)) continue;
        // Keeping the lowest id makes the choice independent of the order of the figures: with 12
        // and 7 both inside, 7 is picked.
        if (!picked || other.id < *picked) picked = other.id;
    }
    return picked;
}

int chipPrice(const ChipPrices& prices, int betsSoFar) {
    if (prices.empty()) return 0;
    const auto row = prices.find(betsSoFar);
    // A count without its own row, even one in a gap, costs what the highest row does. With rows
    // 0, 1 and 2 priced 10, 20 and 30, one bet so far gives 20 and nine give 30. The check for an
    // empty table must come first, as rbegin needs an element.
    return (row != prices.end() ? row->second : prices.rbegin()->second).costYuanbao;
}

// The order of the tests matters: having no guild outranks the layout, and a bid already made lets
// any member add to it. Only before the first bid does the role decide who may open.
BidButtons bidButtonsFor(int role, bool biddingLayout, int ownAmount) {
    using enum Turn;
    if (role == 0) return {.add = Off, .hideOwnRow = true};
    if (!biddingLayout) return {};
    if (ownAmount > 0) return {.bid = Off, .add = On};
    if (role == 1 || role == 2) return {.bid = On, .add = Off};
    return {.bid = Off, .add = Off, .leaderNotBid = true};
}

bool mayPutOut(bool countdownStarted, int viewerRole, int memberRole) {
    const auto isOfficer = [](int role) { return role == 1 || role == 2; };
    return !countdownStarted && isOfficer(viewerRole) && !isOfficer(memberRole);
}

const AreaCardLook* areaCardLook(int status) {
    static constexpr AreaCardLook kLooks[] = {
        {"FACTION_MAIN_ITEM_BIT", true},          {"FACTION_MAIN_ITEM_BET", true},
        {"FACTION_MAIN_ITEM_FIGHT_ENTER", false}, {"FACTION_MAIN_ITEM_FIGHT_READY", false},
        {"FACTION_MAIN_ITEM_FIGHT_BEGIN", false}, {"FACTION_MAIN_ITEM_FIGHT_END", false},
    };
    if (status < static_cast<int>(GuildWarPhase::Bidding) || status > static_cast<int>(GuildWarPhase::Ended)) {
        return nullptr;
    }
    // The table starts at Bidding, which is 1, so Entry (3) reads index 2.
    return &kLooks[status - 1];
}

std::string_view weekdayKey(int weekday) {
    static constexpr std::string_view kDays[] = {"CHINESE_SUMDAY",    "CHINESE_MONDAY",   "CHINESE_TUESDAY",
                                                 "CHINESE_WEDNESDAY", "CHINESE_THURSDAY", "CHINESE_FRIDAY",
                                                 "CHINESE_SATURDAY"};
    if (weekday < 0 || weekday >= static_cast<int>(std::size(kDays))) return {};
    return kDays[weekday];
}

bool holdsNoArea(const FactionStatusInfo& areas) {
    // An area without a holder has an empty name too, which would otherwise match a player without
    // a guild.
    if (areas.ownFactionName.empty()) return true;
    return std::ranges::none_of(areas.areas, [&](const FactionFightingAreaStatusInfo& area) {
        return area.holderName == areas.ownFactionName;
    });
}

std::string winnerName(const FacFtingUiBetInfo& panel) {
    // A negative side becomes a huge unsigned number here and fails the upper bound below.
    const auto side = static_cast<std::size_t>(panel.winningSide);
    if (side < 1 || side > panel.bids.size()) return {};
    return panel.bids[side - 1].name;
}

std::optional<int> bidAmount(std::string_view typed) {
    const int amount = toInt(typed);
    if (amount <= 0) return std::nullopt;
    return amount;
}

}  // namespace oblin
