#include "screens/arena/LuckyListBoxWidget.h"

#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr TextStyle kRowStyle = rounded(15);
// A column's widest text, to which a longer one is shrunk.
constexpr float kColumnWidth = 118;
// A name between the rank and the amount, on two smaller lines when it is long.
constexpr Size kNamePlace{128, 28};

}  // namespace

bool LuckyListBoxWidget::init(Size size, const Columns& columns) {
    setSize(size);
    setAnchor(kMiddle);
    place(engine::create<engine::Node>()).with([&](engine::Node& content) { content.setSize(size); });
    rank_ = addColumn(columns.rank, "rank");
    if (columns.name != kNoColumn) name_ = addColumn(columns.name, "name");
    gold_ = addColumn(columns.gold, "");
    place(nineSlice("9905039", {size.width, 2}), {size.width / 2, 1});
    return true;
}

engine::Label* LuckyListBoxWidget::addColumn(float x, std::string_view placeholder) {
    return place(label(placeholder, kRowStyle), {x, height() / 2}).z(1);
}

void LuckyListBoxWidget::setTTF_Name(std::string_view words) {
    if (name_) setFittedPlayerText(*name_, words, kRowStyle, kNamePlace);
}

void LuckyListBoxWidget::setLabel(engine::Label* label, std::string_view words) {
    if (label) setShrunkPlayerText(*label, words, kRowStyle, kColumnWidth);
}

std::string LuckyListBoxWidget::rowText() const {
    std::string shown;
    for (const engine::Label* label : {rank_, name_, gold_}) {
        if (!label) continue;
        if (!shown.empty()) shown += ' ';
        shown += label->text();
    }
    return shown;
}

}  // namespace oblin
