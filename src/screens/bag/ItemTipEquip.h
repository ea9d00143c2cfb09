// The tip of a piece of equipment: its attributes and rocks, and for the player's own either equip and sell (in the
// bag) or take off and reinforce (worn).
#pragma once

#include <string>
#include <vector>

#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

// "5 and above", for the line of the level that a piece needs.
std::string requiredLevelWords(int level);
// "  Life 40" and the like, for each attribute above 0, life first.
std::vector<std::string> equipAttributeLines(const CEquipInfo& equip);

class ItemTipEquip : public BaseBagItemTip {
public:
    enum Tag { Equip = 0, TakeOff = 1, Sell = 2, Reinforce = 3 };
    ItemTipEquip(GameTipDelegate* delegate, BagPageItemInfo item) : BaseBagItemTip(delegate, std::move(item)) {}

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;
};

}  // namespace oblin
