// The tip of a gift or an exchange item: what opening it gives.
#pragma once

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

class ItemTipExchange : public OptionalActionsTip {
public:
    using OptionalActionsTip::OptionalActionsTip;

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;
};

}  // namespace oblin
