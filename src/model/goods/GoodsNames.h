// The tables, icons and display names of goods, titles, camps and occupations.
#pragma once

#include <string>

namespace oblin::common_utils {

/// Empty when the id has no table. The column names are written where they are
/// asked for.
std::string getTableNameByGoodsID(int goodsId, std::string* iconColumn = nullptr, std::string* keyColumn = nullptr);
/// Empty for currencies, which have no table; `BagView::getResByID` knows those
/// too.
std::string getBagItemIconRes(int goodsId);
std::string getDesignationNameByID(int titleId);

/// The portrait of an occupation. An unknown occupation repeats the previous
/// answer.
const std::string& getPersonRes(int occupation);
std::string getCampNameByID(int camp);
std::string getOccuNameByID(int occupation);

}  // namespace oblin::common_utils

namespace oblin::PlayerBagItemFactory {

inline std::string getIconRes(int goodsId) {
    return common_utils::getBagItemIconRes(goodsId);
}

}  // namespace oblin::PlayerBagItemFactory
