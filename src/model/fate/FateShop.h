// The spirits that the shop sells for debris, twelve to a page.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace oblin {

struct CFateExchangeInfo {
    int goodsId = 0;
    std::string pictureId;
    std::string name;
    std::string description;
    int price = 0;  ///< In debris.
    int quality = 0;
};

inline constexpr int kFatesPerShopPage = 12;

/// By entry number from 0, in the shop's order.
std::map<int, CFateExchangeInfo> fateShopEntries();
/// At least one, even for an empty shop.
int fateShopPages(int entries);
/// The page that a turn leads to, or none when there is none that way.
std::optional<int> turnedShopPage(int page, bool forward, int entries);

}  // namespace oblin
