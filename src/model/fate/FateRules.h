// The spirits' rules that need no window: which of two absorbs the other and what it gains, which grids an unlock
// opens, how the house closes a gap, the hunter that one-key hunting sends, and which grid a point falls on.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "base/Geometry.h"
#include "model/fate/CFateInfos.h"

namespace oblin {

/// True when `source` absorbs `target`: the higher quality, then grade, then experience; the target on a tie.
bool sourceAbsorbs(const CFateInfo& source, const CFateInfo& target);

/// The experience that absorbing a spirit of that quality gives, besides its own.
int getBaseExpByQuality(int quality);
/// The experience that a spirit of that quality and grade needs for the next grade; 0 without a row.
int getExpMin(int quality, int grade);

struct FateMerge {
    const CFateInfo* winner = nullptr;
    const CFateInfo* loser = nullptr;
    int experience = 0;           ///< What the winner gains.
    std::optional<int> newGrade;  ///< When the winner would rise.
};
FateMerge makeMergeTip(const CFateInfo& source, const CFateInfo& target);

struct FateUnlock {
    int unlockFrom = 0;
    int unlockTo = 0;
    int price = 0;
    int count() const { return unlockTo - unlockFrom + 1; }
};
/// Every closed grid from the first closed one up to the tapped grid, and their price. None when the tapped grid is
/// open or unknown.
std::optional<FateUnlock> unlockRange(const std::map<int, CFateBagItem>& bag, int tapped);

/// Takes the fate out of its place; those behind it move up by one.
void removeHouseFate(std::map<int, CFateInfo>& fates, int place);

inline constexpr int kFateHouseRoom = 14;
/// The hunter that the next one-key hunt sends: the ready one with the highest id that has a cost. None when the
/// house is full or the coins do not cover him: one-key hunting ends.
std::optional<int> oneKeyHunter(const CFateHouseInfo& house, const std::map<int, int>& costs, int coins);

/// The spirit grid under a point of the spirits' panel, or -1.
int spiritGridAt(Vec2 panelPoint);
/// The lower left corner of a spirit grid in the spirits' panel.
Vec2 spiritGridCorner(int grid);
inline constexpr int kSpiritGrids = 16;
inline constexpr float kSpiritGridSide = 66;

}  // namespace oblin
