// The tip of a pet card: the pet it calls, and in the bag the exchange for it and the sale.
#pragma once

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

class ItemTipCard : public OptionalActionsTip {
public:
    using OptionalActionsTip::OptionalActionsTip;

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;
};

}  // namespace oblin
