// The tip of a material, which the bag offers for sale.
#pragma once

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

class ItemTipMaterial : public OptionalActionsTip {
public:
    using OptionalActionsTip::OptionalActionsTip;

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;
};

}  // namespace oblin
