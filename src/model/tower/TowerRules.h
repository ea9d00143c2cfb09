// The rules of the climbing tower that know no window: how its floors and palaces are named, what an award
// challenge costs, and when each part of a floor's settlement comes in.
#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"

namespace oblin::TowerRules {

inline constexpr int kPalaces = 3;
inline constexpr int kFloorsPerPalace = 36;
/// Award challenges that can be bought in a day.
inline constexpr int kPurchasesPerDay = 4;

/// The text of the palace's name; empty for a number that is no palace.
std::string getPalaceNameByID(int palace);
/// The floor of the palace that a level of the whole tower is: level 40 is floor 4 of palace 2.
int floorOf(int level, int palace);
/// The level on which a climb of the palace begins.
int firstLevelOf(int palace);
/// The crate that a floor of the palace offers, which holds its extra time; 0 for none.
int timeSupplyOf(int palace);

int purchasesLeft(int challengesBought);
/// The key of the price text of the next purchase: the first costs "..._PRICE1", the last "..._PRICE4".
std::string priceKey(int purchasesLeft);
/// The key of the help's line, from 1.
std::string helpLineKey(int line);

/// A part of a settlement that slides in from the right edge after a delay, and then rings.
struct Slide {
    float delay = 0;
    Vec2 from;
    Vec2 to;
    float seconds = 0;
};
/// A won floor: the score, the floor's damage and the time taken.
inline constexpr Slide kScoreSlide{0.5f, {900, 320}, {400, 320}, 0.2f};
inline constexpr Slide kDamageSlide{1.0f, {900, 269}, {400, 269}, 0.2f};
inline constexpr Slide kTimeSlide{1.5f, {900, 223}, {440, 223}, 0.2f};
/// The end of a climb: its total score and its damage.
inline constexpr Slide kTotalScoreSlide{0.7f, {950, 260}, {556, 260}, 0.5f};
inline constexpr Slide kClimbDamageSlide{1.3f, {950, 218}, {556, 218}, 0.5f};

/// When each award of a won floor lands, and then its pass stamp. Slot frames exist for the first three.
struct AwardTimes {
    std::vector<float> awards;  ///< Each award's icon, and its slot frame where it has one.
    float stamp = 0;
};
inline constexpr int kAwardSlots = 3;
/// The awards and the stamp of a won floor, from the moment the settlement opens: in practice mode, only the stamp.
AwardTimes awardTimes(int awards, bool awardMode);

}  // namespace oblin::TowerRules
