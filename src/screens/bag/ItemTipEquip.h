// The tip of a piece of equipment: its attributes and rocks, and for the player's own either equip and sell (in the
// bag) or take off and reinforce (worn).
#pragma once

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

class ItemTipEquip : public BaseBagItemTip {
public:
    enum Tag { Equip = 0, TakeOff = 1, Sell = 2, Reinforce = 3 };
    ItemTipEquip(GameTipDelegate* delegate, BagPageItemInfo item) : BaseBagItemTip(delegate, std::move(item)) {}

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;
};

}  // namespace oblin
