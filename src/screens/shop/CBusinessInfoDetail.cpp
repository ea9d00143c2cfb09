/*
 * Builds one row of the shop from a goods record and reports a press of its buy button.
 * setContaint() keeps a copy of the goods and the tab and makes all children anew, so a row can be
 * filled again; menuBuyCallBack() hands that copy to the callback given to init().
 */
#include "screens/shop/CBusinessInfoDetail.h"

#include "model/goods/BagView.h"
#include "model/shop/MerchantRules.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Vec2 kSlot{36, 36};
constexpr float kTextX = 71;
constexpr float kNameY = 46;
constexpr float kPriceY = 26;
constexpr Vec2 kBuy{236, 36};
// From the name's left edge to the buy button's (66 wide).
constexpr float kNameWidth = kBuy.x - 33 - kTextX;

}  // namespace

bool CBusinessInfoDetail::init(BuyCallback onBuy) {
    onBuy_ = std::move(onBuy);
    setSize(kSize);
    return true;
}

void CBusinessInfoDetail::setContaint(const CGoodsInfo& goods, int tab) {
    goods_ = goods;
    tab_ = tab;
    removeAllChildren();
    place(picture("11101002"), {}).anchor(kLeftBottom);
    place(picture("9901003"), kSlot).z(1);
    // Currencies have no table; goods without a row show an empty slot and no name.
    std::string icon, name;
    getGoodInfoFromMEID(goods.goodsId, icon, name);
    if (!icon.empty()) place(picture(goodsPictureName(icon)), kSlot).z(2);
    // Name and count together are held to 236 - 33 - 71 = 132, which ends them at the button's
    // left edge.
    place(label(formatText("%s *%d", name, goods.shownCount), bold(17, Helper::getColorByQuality(goods.quality))),
          {kTextX, kNameY})
        .anchor(kLeftMiddle)
        .fit(kNameWidth);
    const merchant::Price price = merchant::priceOf(goods, tab);
    place(label(formatText("%s %d", text(price.currencyKey), price.amount), bold(17)), {kTextX, kPriceY})
        .anchor(kLeftMiddle);
    place(button({"9905002", "9905003"}, tab == merchant::kHonour ? "9805358" : "9805001"), kBuy).z(1).onPress([this] {
        menuBuyCallBack();
    });
}

void CBusinessInfoDetail::getGoodInfoFromMEID(int goodsId, std::string& rid, std::string& name) {
    rid.clear();
    name.clear();
    // Cleared once more so that nothing a failed lookup may have written is taken for an icon.
    if (!BagView::getResByID(rid, goodsId)) rid.clear();
    BagView::getNameByID(name, goodsId);
}

void CBusinessInfoDetail::menuBuyCallBack() {
    if (onBuy_) onBuy_(goods_, tab_);
}

}  // namespace oblin
