/*
 * Reads the spirits on sale from the client database and does the page arithmetic for showing
 * them.
 */
#include "model/fate/FateShop.h"

#include "core/SQLiteManager.h"

namespace oblin {

std::map<int, CFateExchangeInfo> fateShopEntries() {
    std::map<int, CFateExchangeInfo> entries;
    for (const sql::Row& row :
         db().query("select ID,RID,NAME,QUALITY,BUY_CREDIT_NEED,DESCRIPTION from tbl_fate_init where BUYABLE>0 "
                    "order by BUYABLE")) {
        // The map's size before the insertion is the entry number, so the rows get 0, 1, 2 and so
        // on in BUYABLE order.
        entries.emplace(static_cast<int>(entries.size()), CFateExchangeInfo{.goodsId = row.getInt("ID"),
                                                                            .pictureId = row.getText("RID"),
                                                                            .name = row.getText("NAME"),
                                                                            .description = row.getText("DESCRIPTION"),
                                                                            .price = row.getInt("BUY_CREDIT_NEED"),
                                                                            .quality = row.getInt("QUALITY")});
    }
    return entries;
}

int fateShopPages(int entries) {
    // Rounds up: 12 entries give 11 / 12 + 1 = 1 page, 13 give 12 / 12 + 1 = 2.
    return entries <= 0 ? 1 : (entries - 1) / kFatesPerShopPage + 1;
}

std::optional<int> turnedShopPage(int page, bool forward, int entries) {
    if (forward) {
        // Pages count from 0, and the next one exists when its first entry does: from page 0, 13
        // entries allow the turn (12 < 13), 12 do not.
        if ((page + 1) * kFatesPerShopPage < entries) return page + 1;
    } else if (page > 0) {
        return page - 1;
    }
    return std::nullopt;
}

}  // namespace oblin
