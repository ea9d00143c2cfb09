// The lists of goods that fights, tasks and mails hand out.
#pragma once

#include <string_view>
#include <vector>

#include "model/goods/Awards.h"
#include "net/commands/Readers.h"

namespace oblin {

/// An array of {"id", "count"}, with `missing` for a key that an element lacks.
inline std::vector<GoodsCount> readGoods(const Fields& fields, std::string_view path, int missing = 0) {
    return readGoodsList(fields, path, "id", "count", {missing, missing});
}

/// The same for the lists whose numbers may be of any type.
std::vector<GoodsCount> convertGoods(const Fields& fields, std::string_view path, int missing = kMissingInt);
/// The first count of a goods id stays.
GoodsCounts countsOf(const std::vector<GoodsCount>& goods);

}  // namespace oblin
