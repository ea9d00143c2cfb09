/*
 * Works out the outcome of actions on spirits before or after they are requested: merging two,
 * unlocking bag grids, emptying a place in the house and choosing a hunter. Experience and prices
 * come from the database, where a missing row counts as 0. The last two functions turn grid
 * numbers into panel positions and back, sharing one layout.
 */
#include "model/fate/FateRules.h"

#include <tuple>

#include "core/SQLiteManager.h"

namespace oblin {
namespace {

constexpr int kGridColumns = 4;
constexpr float kGridStep = 67;
constexpr Vec2 kFirstGrid{9, 229.5f};

}  // namespace

// Compares quality first, then grade, then experience: quality 3, grade 1 beats quality 2, grade
// 9. On a full tie the target wins.
bool sourceAbsorbs(const CFateInfo& source, const CFateInfo& target) {
    return std::tie(source.quality, source.grade, source.experience) >
           std::tie(target.quality, target.grade, target.experience);
}

int getBaseExpByQuality(int quality) {
    const auto row = db().first("select BASE_EXPER from tbl_fate_Quality_init where QUALITY=@q", quality);
    return row ? row.getInt(0) : 0;
}

int getExpMin(int quality, int grade) {
    const auto row =
        db().first("select UP_EXPER from tbl_fate_LEVEL_init where QUALITY=@q and GRADE=@g", quality, grade);
    return row ? row.getInt(0) : 0;
}

// Winner and loser point at the arguments, so both spirits must outlive the result.
FateMerge makeMergeTip(const CFateInfo& source, const CFateInfo& target) {
    FateMerge merge;
    const bool sourceWins = sourceAbsorbs(source, target);
    merge.winner = sourceWins ? &source : &target;
    merge.loser = sourceWins ? &target : &source;
    merge.experience = getBaseExpByQuality(merge.loser->quality) + merge.loser->experience;
    // The rise is foreseen from the two spirits' own experience alone.
    const auto row =
        db().first("select GRADE from tbl_fate_LEVEL_init where QUALITY=@qua and UP_EXPER>=@exp order by UP_EXPER",
                   merge.winner->quality, merge.winner->experience + merge.loser->experience);
    // The query's first row is the lowest threshold that holds the sum: with thresholds 100 and
    // 300, a sum of 150 picks the row of 300. A grade no higher than the winner's is not reported
    // as a rise.
    if (row && row.getInt(0) > merge.winner->grade) merge.newGrade = row.getInt(0);
    return merge;
}

std::optional<FateUnlock> unlockRange(const std::map<int, CFateBagItem>& bag, int tapped) {
    const auto found = bag.find(tapped);
    if (found == bag.end() || found->second.isOpen) return std::nullopt;
    FateUnlock unlock{.unlockFrom = tapped, .unlockTo = tapped};
    // Unlocking starts at the lowest closed grid: with 0 to 6 open, a tap on 10 gives 7 to 10. The
    // tapped grid is closed itself, so a start is found.
    for (const auto& [grid, item] : bag) {
        if (grid > tapped) break;
        if (!item.isOpen) {
            unlock.unlockFrom = grid;
            break;
        }
    }
    const auto row =
        db().first("select sum(PRICE) from tbl_fate_unlock_BagGrid_init where ID>=@id_begin and ID<=@id_end",
                   unlock.unlockFrom, unlock.unlockTo);
    // A sum over no rows still returns a row, holding NULL, hence the second test.
    unlock.price = row && !row.isNull(0) ? row.getInt(0) : 0;
    return unlock;
}

void removeHouseFate(std::map<int, CFateInfo>& fates, int place) {
    if (!fates.erase(place)) return;
    std::map<int, CFateInfo> rekeyed;
    // Closes the gap so that places stay consecutive: without place 2, 3 becomes 2 and 4 becomes
    // 3. Map keys cannot be changed in place, so a new map is built.
    for (auto& [at, fate] : fates) rekeyed.emplace(at > place ? at - 1 : at, std::move(fate));
    fates = std::move(rekeyed);
}

std::optional<int> oneKeyHunter(const CFateHouseInfo& house, const std::map<int, int>& costs, int coins) {
    if (static_cast<int>(house.fates.size()) >= kFateHouseRoom) return std::nullopt;
    // Goes from the highest id down. The first active hunter with a known cost decides; too few
    // coins end the search instead of falling back to a lower one.
    for (auto hunter = house.hunters.rbegin(); hunter != house.hunters.rend(); ++hunter) {
        if (!hunter->second.active) continue;
        const auto cost = costs.find(hunter->first);
        if (cost == costs.end()) continue;
        if (coins < cost->second) return std::nullopt;
        return hunter->first;
    }
    return std::nullopt;
}

Vec2 spiritGridCorner(int grid) {
    const int row = grid / kGridColumns;
    const int column = grid % kGridColumns;
    // Rows go downwards, so y falls: grid 5 is row 1, column 1, at (76, 162.5).
    return kFirstGrid + Vec2{kGridStep * static_cast<float>(column), -kGridStep * static_cast<float>(row)};
}

int spiritGridAt(Vec2 panelPoint) {
    for (int grid = 0; grid < kSpiritGrids; ++grid) {
        if (Rect(spiritGridCorner(grid), {kSpiritGridSide, kSpiritGridSide}).contains(panelPoint)) return grid;
    }
    return -1;
}

}  // namespace oblin
