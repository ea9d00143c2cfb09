// The tip of a closed grid: what opening the grids up to it costs.
#pragma once

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

class ItemTipLocked : public BaseBagItemTip {
public:
    ItemTipLocked(GameTipDelegate* delegate, BagPageItemInfo item) : BaseBagItemTip(delegate, std::move(item)) {}

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;
};

}  // namespace oblin
