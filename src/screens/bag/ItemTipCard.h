// The tip of a pet card: the pet it calls, and in the bag the exchange for it and the sale.
#pragma once

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

class ItemTipCard : public BaseBagItemTip {
public:
    ItemTipCard(GameTipDelegate* delegate, BagPageItemInfo item, bool withActions)
        : BaseBagItemTip(delegate, std::move(item)), withActions_(withActions) {}

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;

    bool withActions_;
};

}  // namespace oblin
