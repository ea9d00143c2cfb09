/*
 * Keeps the bag's rock entries in step with filling in, unloading and merging. Each edit finds its
 * entry by type and grade, not by key, and then raises or lowers the count. An entry whose count
 * runs out is erased, which leaves a gap in the keys. The two ways of adding differ only in the
 * key for a new entry.
 */
#include "model/equipment/RockStore.h"

#include <algorithm>

namespace oblin {
namespace {

constexpr int kRocksPerMerge = 3;

CRockGridInfo* findMutable(CRockInfos& store, int type, int grade) {
    return const_cast<CRockGridInfo*>(findRock(store, type, grade));
}

// Erases by the entry's own index, which must therefore equal its map key. After the last rock is
// taken, the reference is dead.
void takeFrom(CRockInfos& store, CRockGridInfo& entry, int count) {
    entry.rock.count -= count;
    if (entry.rock.count <= 0) store.rocks.erase(entry.index);
}

// The key counts only when no such rock is held; otherwise the existing entry grows and its own
// key is returned.
int addOne(CRockInfos& store, const CRockInfo& rock, int key) {
    if (CRockGridInfo* held = findMutable(store, rock.type, rock.grade)) {
        ++held->rock.count;
        return held->index;
    }
    CRockGridInfo entry{.index = key, .rock = rock};
    entry.rock.count = 1;
    store.rocks.emplace(key, std::move(entry));
    return key;
}

}  // namespace

const CRockGridInfo* findRock(const CRockInfos& store, int type, int grade) {
    const auto found = std::ranges::find_if(store.rocks, [&](const auto& entry) {
        return entry.second.rock.type == type && entry.second.rock.grade == grade;
    });
    return found == store.rocks.end() ? nullptr : &found->second;
}

int lowestFreeRockKey(const CRockInfos& store) {
    int key = 0;
    // The map runs in ascending order, so the first mismatch is the gap: keys 0, 1, 3 give 2.
    for (const auto& [used, entry] : store.rocks) {
        if (used != key) break;
        ++key;
    }
    return key;
}

std::optional<CRockInfo> cutOneRockAfterFillIn(CRockInfos& store, int type, int grade) {
    CRockGridInfo* entry = findMutable(store, type, grade);
    if (!entry) return std::nullopt;
    // Copied before the removal, which may erase the entry.
    CRockInfo taken = entry->rock;
    taken.count = 1;
    takeFrom(store, *entry, 1);
    return taken;
}

int addOneRockAfterFillIn(CRockInfos& store, const CRockInfo& rock) {
    return addOne(store, rock, lowestFreeRockKey(store));
}

std::optional<std::string> refreshRockAfterMerge(CRockInfos& store, int type, int grade, const CRockInfo& better) {
    CRockGridInfo* entry = findMutable(store, type, grade);
    if (!entry || entry->rock.count < kRocksPerMerge) return std::nullopt;
    takeFrom(store, *entry, kRocksPerMerge);
    // Read after the removal: if the three used up the entry under the last key, 4, and 3 is now
    // the last, the new rock gets 4 again.
    const int nextKey = store.rocks.empty() ? 0 : store.rocks.rbegin()->first + 1;
    const int key = addOne(store, better, nextKey);
    return store.rocks.at(key).rock.pictureId;
}

}  // namespace oblin
