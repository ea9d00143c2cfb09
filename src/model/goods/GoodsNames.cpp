/*
 * Turns ids of goods, titles, camps and occupations into the table names, pictures and texts that
 * describe them. Goods go by their id range, titles by a database query, camps and occupations by
 * a text key built from the number.
 */
#include "model/goods/GoodsNames.h"

#include <array>

#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"

namespace oblin::common_utils {
namespace {

constexpr std::array kPortraits{"901601", "901602", "901603"};
constexpr int kLastOccupation = kPortraits.size() - 1;
constexpr int kLastCamp = 3;

// The text of `prefix` + number, or of `prefix` + "NONE" for a number outside first..last.
std::string numberedText(const std::string& prefix, int number, int first, int last) {
    return text(prefix + (number >= first && number <= last ? std::to_string(number) : "NONE"));
}

}  // namespace

std::string getTableNameByGoodsID(int goodsId, std::string* iconColumn, std::string* keyColumn) {
    // The column names do not depend on the id and are written even when it has no table.
    if (iconColumn) *iconColumn = "RID";
    if (keyColumn) *keyColumn = "ID";
    return std::string(goodsTableOf(goodsId));
}

std::string getBagItemIconRes(int goodsId) {
    return goodsKindOf(goodsId) == GoodsKind::Currency ? "" : BagView::pictureOf(goodsId);
}

std::string getDesignationNameByID(int titleId) {
    return db().first("SELECT NAME FROM tbl_title_conf WHERE ID=@id", titleId).getText(0);
}

const std::string& getPersonRes(int occupation) {
    // All calls share this string, so a returned reference changes with the next known occupation;
    // copy it to keep it. It is empty until a known one is asked for.
    static std::string portrait;
    if (occupation >= 0 && occupation <= kLastOccupation) portrait = kPortraits[occupation];
    return portrait;
}

std::string getCampNameByID(int camp) {
    return numberedText("CAMPSELECT_NAME_", camp, 1, kLastCamp);
}

std::string getOccuNameByID(int occupation) {
    return numberedText("ROLE_INFO_OCCU_", occupation, 0, kLastOccupation);
}

}  // namespace oblin::common_utils
