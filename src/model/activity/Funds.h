// The limited-time activities and the funds that they sell.
#pragma once

#include <string>
#include <vector>

#include "core/notify/Topic.h"

namespace oblin {

struct FundItemInfo {
    int kind = 0;  ///< 1 for a fund, -1 for an activity that is not open.
    std::string name;

    bool operator==(const FundItemInfo&) const = default;
};

struct FundListInfo {
    int result = -1;
    std::vector<FundItemInfo> funds;

    bool operator==(const FundListInfo&) const = default;
};

struct FundDetailInfo {
    int id = 0;
    int purchases = 0;
    std::string tip;  ///< Lines separated by "|".
    int gainPercent = 0;
    int price = 0;  ///< In yuanbao.

    bool operator==(const FundDetailInfo&) const = default;
};

struct FundInfo {
    int result = -1;
    int secondsLeft = 0;
    std::string description;  ///< Lines separated by "|".
    std::vector<FundDetailInfo> steps;

    bool operator==(const FundInfo&) const = default;
};

struct FundPurchase {
    int result = -1;
    int id = 0;
    int count = 0;

    bool operator==(const FundPurchase&) const = default;
};

enum class FundEvent {
    List = 0,    ///< FundListInfo
    Info = 1,    ///< FundInfo
    Bought = 2,  ///< FundPurchase
};
inline constexpr Topic<NotifyData> kFundEvent{295};

}  // namespace oblin
