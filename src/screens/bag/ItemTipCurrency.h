// The tip of a currency: its name, and the amount when there is one.
#pragma once

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

class ItemTipCurrency : public BaseBagItemTip {
public:
    ItemTipCurrency(GameTipDelegate* delegate, int goodsId, int amount)
        : BaseBagItemTip(delegate, {}), goodsId_(goodsId), amount_(amount) {}

private:
    void initTipInfo() override;

    int goodsId_;
    int amount_;
};

}  // namespace oblin
