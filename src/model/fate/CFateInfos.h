// The player's spirits: in their bag, on the hero, and waiting in the hunting house.
#pragma once

#include <map>

#include "base/Singleton.h"
#include "core/notify/Topic.h"
#include "model/goods/GoodsId.h"
#include "model/goods/GoodsRecords.h"

namespace oblin {

inline constexpr int kFateSlotCount = 8;

// The two ends of a move.
inline constexpr int kFateBag = -1;
inline constexpr int kFateSlots = 0;

// The kinds of merge request.
inline constexpr int kMergeAllFates = 0;
inline constexpr int kToggleFateLock = 2;

/// One grid of the spirit bag or one slot of the hero.
struct CFateBagItem {
    int grid = -1;
    bool isOpen = false;  ///< Unlocked, whether or not it holds a spirit.
    CFateInfo fate;

    bool holdsFate() const { return goodsKindOf(fate.goodsId) == GoodsKind::Fate; }
};

struct CFateHunter {
    int id = 0;
    bool active = false;
    int rt = 0;  ///< Sent by the server; no screen shows it.

    bool operator==(const CFateHunter&) const = default;
};

struct CFateHouseInfo {
    std::map<int, CFateHunter> hunters;  ///< By id.
    std::map<int, CFateInfo> fates;      ///< By place, from 0.
};

struct FateMove {
    int from = 0;
    int fromId = 0;  ///< A bag grid or a slot index.
    int to = 0;
    int toId = 0;
};

struct CFateInfos : Singleton<CFateInfos> {
    int debris = 0;
    std::map<int, CFateBagItem> bag;    ///< By grid.
    std::map<int, CFateBagItem> slots;  ///< By index, from 0.
    CFateHouseInfo house;
    FateMove pendingMove;  ///< Set before the move is requested.
};

enum class FateHouseEvent { View = 0, Hunted = 1, Picked = 2 };  // each with a NetworkState
inline constexpr Topic<NotifyData> kFateHouseEvent{171};

enum class FateSlotsEvent {
    List = 0,  ///< NetworkState
    Close = 1,
};
inline constexpr Topic<NotifyData> kFateSlotsEvent{172};

inline constexpr Topic<NetworkState> kFateBought{159};

}  // namespace oblin
