/*
 * Turns a bare goods id into what the draw shows of it. The id's kind picks an entry that names a
 * database table and its columns, so one query serves every listed kind. An unlisted kind or a
 * missing row yields the empty look.
 */
#include "model/equipment/DrawnGoods.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "core/SQLiteManager.h"
#include "model/goods/GoodsId.h"

namespace oblin {
namespace {

struct DrawnKind {
    GoodsKind kind;
    std::string_view table;
    std::string_view pictureColumn;
    std::string_view nameColumn;
    std::string_view gradeColumn;  ///< Empty: grade 0.
};

constexpr auto kDrawnKinds = std::to_array<DrawnKind>({
    {GoodsKind::Material, "tbl_bag_material_conf", "RID", "NAME", ""},
    {GoodsKind::Equipment, "tbl_bag_equipmaterial_conf", "ERID", "ENAME", "QUALITY"},
    {GoodsKind::Rock, "tbl_bag_rock_init", "RID", "NAME", "GRADE"},
});

}  // namespace

DrawnGoodsLook lookUpDrawnGoods(int goodsId) {
    const auto kind = std::ranges::find(kDrawnKinds, goodsKindOf(goodsId), &DrawnKind::kind);
    if (kind == kDrawnKinds.end()) return {};
    // SQL cannot bind a table name, so it is formatted in from the constants above; only the id is
    // a parameter.
    const auto row = db().first(fmt::format("SELECT * FROM {} WHERE ID=@AAA", kind->table), goodsId);
    if (!row) return {};
    return {.pictureId = row.getText(kind->pictureColumn),
            .name = row.getText(kind->nameColumn),
            .grade = kind->gradeColumn.empty() ? 0 : row.getInt(kind->gradeColumn),
            .quality = row.getInt("QUALITY")};
}

}  // namespace oblin
