// The tip of a gift or an exchange item: what opening it gives.
#pragma once

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

class ItemTipExchange : public BaseBagItemTip {
public:
    ItemTipExchange(GameTipDelegate* delegate, BagPageItemInfo item, bool withActions)
        : BaseBagItemTip(delegate, std::move(item)), withActions_(withActions) {}

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;

    bool withActions_;
};

}  // namespace oblin
