// The tip of a gift or an exchange item: what opening it gives.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

// What opening the gift gives, group by group under their headings, each goods in its quality colour.
std::vector<std::pair<std::string, Color>> giftContentLines(int goodsId);

class ItemTipExchange : public OptionalActionsTip {
public:
    using OptionalActionsTip::OptionalActionsTip;

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;
};

}  // namespace oblin
