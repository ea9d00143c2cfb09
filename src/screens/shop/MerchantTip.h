// The lines of the tip that a merchant's goods show when their icon is touched, by the range of the goods id.
#pragma once

#include <string>
#include <vector>

#include "base/Color.h"

namespace oblin {

struct MerchantTipLine {
    std::string text;
    Color color = kWhite;

    bool operator==(const MerchantTipLine&) const = default;
};

// Empty for goods that show no tip.
std::vector<MerchantTipLine> merchantTipLines(int goodsId);

}  // namespace oblin
