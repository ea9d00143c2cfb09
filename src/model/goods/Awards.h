// Lists of goods with their counts, as tasks, fights and events hand them out.
#pragma once

#include <map>

namespace oblin {

/// Goods id -> count.
using GoodsCounts = std::map<int, int>;

/// So many of one kind of goods.
struct GoodsCount {
    int goodsId = 0;
    int count = 0;

    bool operator==(const GoodsCount&) const = default;
};

struct CAwardInfo {
    int type = -1;
    GoodsCounts goods;

    bool operator==(const CAwardInfo&) const = default;
};

/// Award type -> award.
using AwardMap = std::map<int, CAwardInfo>;

/// A count that grows with the hero: `count` + `levelBase` for each level.
struct awardByLv {
    int count = 0;
    int levelBase = 0;

    bool operator==(const awardByLv&) const = default;
};

}  // namespace oblin
