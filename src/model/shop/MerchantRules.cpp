/*
 * Turns the merchant's lists into the rows and price lines of the shop's tabs. The honour and
 * yuanbao tabs draw on the same list of offers, each offer carrying both prices, so the tab number
 * passed beside a row decides which price is shown and which currency pays.
 */
#include "model/shop/MerchantRules.h"

#include <algorithm>

#include "core/SQLiteManager.h"
#include "model/goods/GoodsId.h"

namespace oblin::merchant {

std::vector<CGoodsInfo> rowsOfTab(int tab, const std::vector<CGoodsInfo>& goods,
                                  const std::vector<CGoodsInfo>& buyBack) {
    switch (tab) {
        case kGoods:
        case kWares:
        case kHonour: return goods;
        case kBuyBack: return buyBack;
        case kYuanbao: {
            std::vector<CGoodsInfo> rows;
            // Offers with a yuanbao price of 0 are dropped here, while the honour tab returns the
            // list unfiltered.
            std::ranges::copy_if(goods, std::back_inserter(rows),
                                 [](const CGoodsInfo& row) { return row.yuanbaoPrice > 0; });
            return rows;
        }
        default: return {};
    }
}

std::vector<CGoodsInfo> readExchangeList() {
    std::vector<CGoodsInfo> list;
    for (const sql::Row& row : db().query("select * from tbl_honor_business_conf order by GID")) {
        CGoodsInfo offer;
        offer.goodsId = row.getInt("ID");
        offer.honourPrice = row.getInt("HONOR");
        offer.yuanbaoPrice = row.getInt("YB");
        offer.count = offer.shownCount = row.getInt("NUM");
        offer.entryId = row.getInt("GID");
        // Only the material table is asked, so an offer whose id has no row there gets quality 1.
        const auto quality = db().first("select QUALITY from tbl_bag_material_conf where ID=@id", offer.goodsId);
        offer.quality = quality ? quality.getInt("QUALITY") : 1;
        list.push_back(offer);
    }
    return list;
}

Price priceOf(const CGoodsInfo& row, int tab) {
    if (tab == kHonour) return {"TASKUI_HONOR", row.honourPrice};
    if (tab == kYuanbao) return {"TASKUI_YB", row.yuanbaoPrice};
    // On the other tabs the row itself names its currency: money type 2 with price 30 reads as 30
    // yuanbao.
    return {row.moneyType == 1 ? "TASKUI_COIN" : "TASKUI_YB", row.price};
}

int exchangeCurrency(int tab) {
    if (tab == kHonour) return currency::kHonour;
    if (tab == kYuanbao) return currency::kYuanbao;
    return 0;
}

}  // namespace oblin::merchant
