// What each tab of the merchant's shop lists and asks for, apart from any window.
#pragma once

#include <string_view>
#include <vector>

#include "model/shop/CGoodsInfo.h"

namespace oblin::merchant {

// Tabs 1 and 2 are the merchant's goods and the buy-back, 3 a merchant alone, 4 and 5 the honour exchange.
enum Tab { kGoods = 1, kBuyBack = 2, kWares = 3, kHonour = 4, kYuanbao = 5 };

/// The rows of a tab, in list order.
std::vector<CGoodsInfo> rowsOfTab(int tab, const std::vector<CGoodsInfo>& goods,
                                  const std::vector<CGoodsInfo>& buyBack);

/// Every exchange offer, in the order of its entry id.
std::vector<CGoodsInfo> readExchangeList();

/// The price line of a row: the currency's text key and the amount.
struct Price {
    std::string_view currencyKey;
    int amount = 0;

    bool operator==(const Price&) const = default;
};
Price priceOf(const CGoodsInfo& row, int tab);

/// The goods id of the currency that an exchange is paid in, 0 for a tab that pays none.
int exchangeCurrency(int tab);

}  // namespace oblin::merchant
