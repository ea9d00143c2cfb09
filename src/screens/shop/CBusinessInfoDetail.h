// One row of the merchant's list: the goods in their slot, name and count, price, and the buy button.
#pragma once

#include <functional>
#include <string>

#include "model/shop/CGoodsInfo.h"
#include "ui/Screen.h"

namespace oblin {

class CBusinessInfoDetail : public ScreenLayer {
public:
    static constexpr Size kSize{269, 72};
    using BuyCallback = std::function<void(const CGoodsInfo& goods, int tab)>;

    static engine::Ref<CBusinessInfoDetail> create(BuyCallback onBuy) {
        return engine::create<CBusinessInfoDetail>(std::move(onBuy));
    }

    bool init(BuyCallback onBuy);
    void setContaint(const CGoodsInfo& goods, int tab);
    void menuBuyCallBack();
    // The goods' icon and name from its table; both empty when it has no row (a currency).
    static void getGoodInfoFromMEID(int goodsId, std::string& rid, std::string& name);

    const CGoodsInfo& goods() const { return goods_; }

private:
    CGoodsInfo goods_;
    int tab_ = 0;
    BuyCallback onBuy_;
};

}  // namespace oblin
