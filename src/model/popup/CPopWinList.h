// The windows that wait for the main city to show them one at a time.
#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/Singleton.h"
#include "core/notify/Topic.h"

namespace oblin {

enum class PopupKind {
    Function = 0,
    Skill = 1,
    Activity = 2,
    Equipment = 3,
    GiftBag = 4,
    OnlineAward = 5,
    GetStronger = 6,
    TaskEntry = 7,
    PetCard = 8,
};

/// A newly opened function or skill.
struct COpenFuncStruct {
    PopupKind kind = PopupKind::Function;
    int functionId = -1;
    int flag = 0;       ///< For a skill: not 0 when it is passive.
    int secondId = -1;  ///< For a skill: its id.

    bool operator==(const COpenFuncStruct&) const = default;
};

struct CPopWinList : Singleton<CPopWinList> {
    // What waits.
    std::deque<COpenFuncStruct> openedFunctions;
    std::map<int, int> newEquipment;  ///< Goods id -> bag grid.
    std::map<int, int> giftBags;      ///< Goods id -> bag grid.
    int petCardGoodsId = 0;
    int petCardGrid = -1;
    int onlineAwardCount = 0;
    bool onlineAwardFlag = true;
    bool onlineAwardPending = false;
    int noticeKind = 0;
    std::string noticeText;
    bool noticePending = false;
    bool getStrongerPending = false;

    // What is on screen.
    bool functionShown = false;
    bool equipmentShown = false;
    bool giftBagShown = false;
    bool petCardShown = false;
    bool onlineAwardShown = false;
    bool getStrongerShown = false;
    bool campShown = false;

    int lastEquipmentGoodsId = 0;
    // The equipment last clicked in the bag.
    int clickedGoodsId = 0;
    int clickedReinforceLevel = 0;
};

inline constexpr Topic<NetworkState> kGiftBagQueued{162};

}  // namespace oblin
