/*
 * Works out the tower's numbers, text keys and settlement times without keeping any state. Palaces
 * count from 1 and the tables from 0, so isPalace() guards both lookups, whereas the level
 * conversions take the palace as given.
 */
#include "model/tower/TowerRules.h"

#include <array>
#include <string_view>

#include "base/Format.h"
#include "core/ResourceManager.h"

namespace oblin::TowerRules {
namespace {

constexpr std::array<std::string_view, kPalaces> kPalaceNames{
    "CLIMBING_TOWER_FIRST_PALACE", "CLIMBING_TOWER_SECOND_PALACE", "CLIMBING_TOWER_THIRD_PALACE"};
constexpr std::array<int, kPalaces> kTimeSupplies{7007, 7008, 7009};

constexpr float kAwardsBegin = 1.8f;
constexpr float kAfterSlotFrame = 0.2f;
constexpr float kAfterAward = 0.3f;

bool isPalace(int palace) {
    return palace >= 1 && palace <= kPalaces;
}

}  // namespace

std::string getPalaceNameByID(int palace) {
    return isPalace(palace) ? text(kPalaceNames[static_cast<std::size_t>(palace - 1)]) : std::string();
}

int floorOf(int level, int palace) {
    return level - kFloorsPerPalace * (palace - 1);
}

int firstLevelOf(int palace) {
    // Palaces 1, 2 and 3 begin at levels 1, 37 and 73, which floorOf() turns back into floor 1.
    return kFloorsPerPalace * (palace - 1) + 1;
}

int timeSupplyOf(int palace) {
    return isPalace(palace) ? kTimeSupplies[static_cast<std::size_t>(palace - 1)] : 0;
}

int purchasesLeft(int challengesBought) {
    return kPurchasesPerDay - challengesBought;
}

std::string priceKey(int purchasesLeft) {
    // Counts up as the purchases run down: 4 left gives 1, and 1 left gives 4.
    return formatText("CLIMBING_TOWER_BUY_TIMES_PRICE%d", kPurchasesPerDay + 1 - purchasesLeft);
}

std::string helpLineKey(int line) {
    return formatText("CLIMBING_TOWER_HELP_LINE%d", line);
}

AwardTimes awardTimes(int awards, bool awardMode) {
    AwardTimes times{.stamp = kAwardsBegin};
    if (!awardMode) return times;
    for (int award = 0; award < awards; ++award) {
        // The stamp doubles as the running clock. Four awards land at 1.8, 2.3, 2.8 and 3.3; the
        // fourth has no slot frame and adds only 0.3, which puts the stamp at 3.6.
        times.awards.push_back(times.stamp);
        if (award < kAwardSlots) times.stamp += kAfterSlotFrame;
        times.stamp += kAfterAward;
    }
    return times;
}

}  // namespace oblin::TowerRules
