/*
 * Reads arrays of goods into lists, with a fallback number for absent keys, and indexes such lists
 * by goods id.
 */
#include "net/commands/AwardReaders.h"

namespace oblin {

std::vector<GoodsCount> convertGoods(const Fields& fields, std::string_view path, int missing) {
    return readList(fields, path, [missing](const Fields& goods) {
        return GoodsCount{goods.getIntField("id", missing), goods.getIntField("count", missing)};
    });
}

GoodsCounts countsOf(const std::vector<GoodsCount>& goods) {
    GoodsCounts counts;
    // emplace skips an id that is already present: {7, 2} followed by {7, 5} leaves 2.
    for (const auto& [goodsId, count] : goods) counts.emplace(goodsId, count);
    return counts;
}

}  // namespace oblin
