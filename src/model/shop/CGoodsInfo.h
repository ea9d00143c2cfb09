// One entry of a merchant's list; the player model keeps the one being traded.
#pragma once

namespace oblin {

struct CGoodsInfoCell {
    int goodsId = -1;
    int spare = -1;
    int price = 0;
    int sellPrice = 0;
    int quality = 0;
};

struct CGoodsInfo : CGoodsInfoCell {
    int honourPrice = 0;
    int yuanbaoPrice = 0;
    int count = 0;
    int shownCount = 0;
    int entryId = -1;
    int moneyType = 1;  ///< 1 for coins, anything else for yuanbao.
};

}  // namespace oblin
