// The edits that the rock bag's answers make to CRockInfos. A key is a place in the bag: five pages of sixteen, so a
// page shows the keys from page * 16 on, a gap being an empty grid; keys from 80 on are kept but never shown.
#pragma once

#include <optional>
#include <string>

#include "model/equipment/CRockInfos.h"

namespace oblin {

inline constexpr int kRocksPerPage = 16;
inline constexpr int kRockPages = 5;

struct RockPlace {
    int page = 0;
    int slot = 0;

    bool operator==(const RockPlace&) const = default;
};

inline RockPlace rockPlaceOf(int key) {
    return {key / kRocksPerPage, key % kRocksPerPage};
}
inline int rockKeyAt(int page, int slot) {
    return page * kRocksPerPage + slot;
}

// Null when there is none of that kind.
const CRockGridInfo* findRock(const CRockInfos& store, int type, int grade);
int lowestFreeRockKey(const CRockInfos& store);

// One rock of that kind leaves the bag: a copy with count 1, or nothing when the bag has none.
std::optional<CRockInfo> cutOneRockAfterFillIn(CRockInfos& store, int type, int grade);
// One rock comes back: one more of its kind, or a new entry under the lowest free key. Returns its key.
int addOneRockAfterFillIn(CRockInfos& store, const CRockInfo& rock);
// Three of (type, grade) become `better`, the next grade: one more of it, or a new entry under the last key + 1.
// Returns the picture of the new rock; nothing, and no change, when fewer than three are held.
std::optional<std::string> refreshRockAfterMerge(CRockInfos& store, int type, int grade, const CRockInfo& better);

}  // namespace oblin
