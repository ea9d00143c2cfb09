/*
 * Sorts goods ids into kinds and database tables by finding each id in one ordered table of
 * ranges. Both public functions share that lookup, so the kind and the table of an id come from
 * the same entry.
 */
#include "model/goods/GoodsId.h"

#include <algorithm>
#include <array>
#include <limits>

namespace oblin {
namespace {

struct GoodsRange {
    int first = 0;
    int last = 0;
    GoodsKind kind = GoodsKind::None;
    std::string_view table;
};

// Must stay ascending and free of overlaps, because the lookup is a binary search on the last ids.
constexpr auto kRanges = std::to_array<GoodsRange>({
    {std::numeric_limits<int>::min(), 999'999, GoodsKind::Currency, ""},
    {1'000'000, 1'099'999, GoodsKind::Material, "tbl_bag_material_conf"},
    {1'100'000, 1'199'999, GoodsKind::Equipment, "tbl_bag_equipmaterial_conf"},
    {1'200'000, 1'299'999, GoodsKind::Rock, "tbl_bag_rock_init"},
    {1'300'000, 1'399'999, GoodsKind::Fate, "tbl_fate_init"},
    {1'400'000, 1'499'999, GoodsKind::Talisman, "tbl_bag_talisman_conf"},
    {2'000'000, 2'999'999, GoodsKind::PetCard, "tbl_Bag_Card_init"},
    {4'000'000, 4'999'999, GoodsKind::Title, "tbl_title_conf"},
    {5'000'000, 5'099'999, GoodsKind::Pet, "tbl_pet_init"},
    {9'000'000, 9'999'999, GoodsKind::Exchange, "tbl_bag_exchange_conf"},
    {10'000'000, 19'999'999, GoodsKind::Exchange, ""},
});

GoodsRange rangeOf(int goodsId) {
    // Finds the first range that ends at or after the id, which may still lie in a gap before it.
    // 1'450'000 gives Talisman; 3'000'000 lands on Title, which starts at 4'000'000, and so yields
    // None and no table.
    const auto range = std::ranges::lower_bound(kRanges, goodsId, {}, &GoodsRange::last);
    return range != kRanges.end() && range->first <= goodsId ? *range : GoodsRange{};
}

}  // namespace

GoodsKind goodsKindOf(int goodsId) {
    return rangeOf(goodsId).kind;
}

std::string_view goodsTableOf(int goodsId) {
    return rangeOf(goodsId).table;
}

}  // namespace oblin
