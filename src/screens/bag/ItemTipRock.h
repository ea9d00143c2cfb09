// The tip of a gem rock. Beside an open merge or fill-in panel it offers to put the rock there.
#pragma once

#include "model/goods/GoodsRecords.h"
#include "screens/bag/BaseBagItemTip.h"

namespace oblin {

class ItemTipRock : public BaseBagItemTip {
public:
    enum Mode { Plain = 0, Merging = 1, FillingIn = 2 };
    enum Tag { Merge = 1, Inlay = 2 };

    // The key is the rock's in CRockInfos, -1 for a rock that lies nowhere.
    ItemTipRock(GameTipDelegate* delegate, CRockInfo rockInfo, int rockKey, Mode rockMode)
        : BaseBagItemTip(delegate, {}), rockInfo_(std::move(rockInfo)), rockKey_(rockKey), rockMode_(rockMode) {}

    // Whichever rock panel is open.
    static Mode modeNow();

private:
    void initTipInfo() override;
    bool onPressed(int tag) override;

    CRockInfo rockInfo_;
    int rockKey_;
    Mode rockMode_;
};

}  // namespace oblin
