// The tip of a material, which the bag offers for sale.
#pragma once

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

class ItemTipMaterial : public BaseBagItemTip {
public:
    ItemTipMaterial(GameTipDelegate* delegate, BagPageItemInfo item, bool withActions)
        : BaseBagItemTip(delegate, std::move(item)), withActions_(withActions) {}

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;

    bool withActions_;
};

}  // namespace oblin
