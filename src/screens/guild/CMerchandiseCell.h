// One goods of the guild's shop: its icon, count, name and price, and either a buy button (the offer) or its badge,
// lock and level (the list of all goods). Touching the icon shows what it is.
#pragma once

#include "model/guild/FactionShop.h"
#include "ui/Screen.h"

namespace oblin {

class CFactionShopLayer;
class MenuExt;

class CMerchandiseCell : public ScreenLayer {
public:
    enum Kind { kForBuy = 0, kForShow = 1 };
    static constexpr int kTipTag = 3737;

    bool init(const MerchandiseInfo& info, CFactionShopLayer* shop, Kind kind);

    const MerchandiseInfo& info() const { return info_; }
    Kind typeOfMerchandise() const { return kind_; }
    void disableBuying();
    bool canBuy() const;
    // The running scene's item tip, if one is open.
    static void onCloseTips();

private:
    struct Goods {
        std::string name;
        std::string description;
        int quality = 0;
        std::string picture;  ///< Empty when there is none.
    };
    static Goods lookUp(int goodsId);

    void initForPublic();
    void initForBuy();
    void onClickBuy();
    void initForShow();
    void menuCallback();
    void showIconTips(Vec2 at, Size iconSize);

    MerchandiseInfo info_;
    CFactionShopLayer* shop_ = nullptr;
    Kind kind_ = kForBuy;
    Goods goods_;
    MenuExt* menu_ = nullptr;
};

}  // namespace oblin
