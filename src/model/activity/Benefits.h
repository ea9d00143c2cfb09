// The benefit activities of a young server: exchanges, and rewards for spending.
#pragma once

#include <string>
#include <vector>

#include "core/notify/Topic.h"
#include "model/goods/Awards.h"

namespace oblin {

using GoodInfo = GoodsCount;

struct BenefitItem {
    int kind = 0;  ///< The BenefitEvent that brings its details.
    int place = 0;

    bool operator==(const BenefitItem&) const = default;
};

struct OpenListInfo {
    int result = -1;
    std::vector<BenefitItem> activities;

    bool operator==(const OpenListInfo&) const = default;
};

inline constexpr int kBenefitClaimable = 1;

struct ExchangeInfo {
    int id = 0;
    int exchangesLeft = 0;
    std::vector<GoodInfo> costs;
    std::vector<GoodInfo> awards;

    bool operator==(const ExchangeInfo&) const = default;
};

struct ConsumeInfo {
    int id = 0;
    int state = 0;
    std::string description;  ///< Lines separated by "#".
    int count = 0;
    int totalCount = 0;
    std::vector<GoodInfo> awards;

    bool operator==(const ConsumeInfo&) const = default;
};

struct DayCostTotal {
    int id = 0;
    int state = 0;
    std::string description;
    std::vector<GoodInfo> awards;

    bool operator==(const DayCostTotal&) const = default;
};

/// The details of one kind of activity.
template <class Entry>
struct BenefitMainInfo {
    int result = -1;
    int secondsLeft = 0;
    int kind = 0;
    std::string description;  ///< Lines separated by "|".
    std::vector<Entry> entries;

    bool operator==(const BenefitMainInfo&) const = default;
};

using ExchangeMainInfo = BenefitMainInfo<ExchangeInfo>;
using ConsumeMainInfo = BenefitMainInfo<ConsumeInfo>;
using CostTotalMainInfo = BenefitMainInfo<DayCostTotal>;

struct BenefitClaim {
    int result = -1;
    int kind = 0;
    int id = 0;  ///< The entry that was asked for.
    std::vector<GoodInfo> awards;

    bool operator==(const BenefitClaim&) const = default;
};

enum class BenefitEvent {
    List = 0,       ///< OpenListInfo
    Exchange = 1,   ///< ExchangeMainInfo
    Consume = 2,    ///< ConsumeMainInfo
    CostTotal = 3,  ///< CostTotalMainInfo
    Claimed = 4,    ///< BenefitClaim
};
inline constexpr Topic<NotifyData> kBenefitEvent{301};

}  // namespace oblin
