#include "net/commands/AwardReaders.h"

namespace oblin {

GoodsCounts countsOf(const std::vector<GoodsCount>& goods) {
    GoodsCounts counts;
    for (const auto& [goodsId, count] : goods) counts.emplace(goodsId, count);
    return counts;
}

std::vector<CAwardInfo> readAwards(const Fields& fields, std::string_view path, std::string_view goodsKey,
                                   int missing) {
    return readList(fields, path, [&](const Fields& award) {
        return CAwardInfo{award.strictInt("type", -1), countsOf(readGoods(award, goodsKey, missing))};
    });
}

}  // namespace oblin
