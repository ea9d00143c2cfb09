/*
 * Reads a guide's steps from the database and works out where each step's arrow stands. A row
 * names its area and arrow by type number, and the step keeps a pointer into the constant arrow
 * table, so steps can be copied freely.
 */
#include "screens/guide/CGuideInfo.h"

#include "core/SQLiteManager.h"

namespace oblin {
namespace {

// Both by their type number, from 1.
constexpr GuideArrow kArrows[] = {
    {"12901003", false, true, {76, 34}, {0, 1}, 68},
    {"12901003", false, false, {76, 79}, {0, -1}, 68},
    {"12901002", true, false, {119, 35}, {-1, 0}, 112},
    {"12901002", false, false, {77, 35}, {1, 0}, 112},
};
constexpr Size kAreas[] = {{56, 50}, {40, 40}, {296, 38},  {130, 110}, {298, 75},
                           {70, 70}, {75, 25}, {100, 120}, {190, 40}};

// Type 3 reads entry 2; 0 or a number past the end gives null.
template <class Entry, int count>
const Entry* entryOf(const Entry (&table)[count], int type) {
    return type >= 1 && type <= count ? &table[type - 1] : nullptr;
}

CGuideInfo readStep(const sql::Row& row) {
    // An unknown area type falls back to the first size, 56 by 50, while an unknown arrow type
    // leaves the step without an arrow.
    const Size* extent = entryOf(kAreas, row.getInt("AREA_TYPE"));
    const int functionId = row.getInt("FUNC_ID");
    const auto function = db().first("select ICON_TYPE from tbl_openfunc where ID=@id", functionId);
    return {.centre = {static_cast<float>(row.getInt("X")), static_cast<float>(row.getInt("Y"))},
            .extent = extent ? *extent : kAreas[0],
            .text = row.getText("CONTAIN"),
            .arrow = entryOf(kArrows, row.getInt("ARROW_TYPE")),
            .showType = GuideShowType{row.getInt("SHOW_TYPE")},
            .functionId = functionId,
            .iconPlace = function ? IconPlace{function.getInt("ICON_TYPE")} : IconPlace::None};
}

}  // namespace

std::map<int, CGuideInfo> CGuideInfo::load(int guideId) {
    std::map<int, CGuideInfo> steps;
    for (const sql::Row& row : db().query("select * from tbl_new_comer_guide_init where ID=@id", guideId)) {
        steps.emplace(row.getInt("SN"), readStep(row));
    }
    return steps;
}

// Steps back from the centre against the heading. With arrow type 1, an area 50 high and its
// centre at (100, 200), the distance is 25 + 68 = 93, which gives (100, 107).
Vec2 CGuideInfo::arrowPosition() const {
    const float depth = arrow->heading.x != 0 ? extent.width : extent.height;
    return centre - arrow->heading * (depth / 2 + arrow->gap);
}

void CGuideInfo::alignWith(Vec2 button) {
    if (arrow->heading.x != 0) {
        centre.y = button.y;
    } else {
        centre.x = button.x;
    }
}

}  // namespace oblin
