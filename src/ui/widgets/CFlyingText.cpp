/*
 * Shows a list of text lines that rise in a staggered column. One call of startToFly is enough: a
 * line's action calls it again for the next line, with next_ as the shared position in the list.
 * The arrival of the last line starts the fade of the whole column and the removal of the node.
 */
#include "ui/widgets/CFlyingText.h"

#include <fmt/format.h>

#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"
#include "ui/Layout.h"

namespace oblin {

void CFlyingTextInfo::initByGoodsID(int goodsId, int count) {
    static constexpr Color kCurrencyColors[] = {kYellow, kOrange, kYellow, {204, 51, 0}, {217, 150, 148},
                                                kBlue,   kWhite,  kWhite,  kGreen};
    *this = {};
    // Ids 0 to 8 index the colour table: id 1 with count 50 gives its name, then "+ 50", in
    // orange. Other ids are looked up in the goods tables and coloured by quality.
    if (goodsId >= 0 && goodsId < std::ssize(kCurrencyColors)) {
        text = fmt::format("{} + {}", oblin::text(fmt::format("GOODS_ID_TO_NAME_{}", goodsId)), count);
        color = kCurrencyColors[goodsId];
    } else if (std::string name; !goodsTableOf(goodsId).empty() && BagView::getNameByID(name, goodsId)) {
        text =
            fmt::format("{}{}{} * {}", oblin::text("FLYING_TEXT_HEAD"), name, oblin::text("FLYING_TEXT_TAIL"), count);
        color = Helper::getColorByQuality(BagView::qualityOf(goodsId));
    }
}

engine::Ref<CFlyingText> CFlyingText::create(std::vector<CFlyingTextInfo> lines, float fontSize, Vec2 start) {
    return engine::create<CFlyingText>(std::move(lines), fontSize, start);
}

CFlyingText::CFlyingText(std::vector<CFlyingTextInfo> lines, float fontSize, Vec2 start)
    : lines_(std::move(lines)), fontSize_(fontSize), start_(start) {}

void CFlyingText::startToFly() {
    constexpr float kSecondsApart = 0.25f;
    constexpr float kRise = 160;
    constexpr float kRiseSeconds = 2;

    // Ends the chain, as the last line also calls for a successor.
    if (next_ == lines_.size()) return;
    const std::size_t index = next_++;
    const auto linesAbove = static_cast<float>(index);
    place(this, label(lines_[index].text, bold(fontSize_, lines_[index].color).outlined(kBlack, 1)), start_, index)
        .anchor(kLeftMiddle)
        .run(act::sequence({act::moveBy(kSecondsApart, {0, fontSize_}), act::call([this] { startToFly(); }),
                            act::moveBy(kRiseSeconds - linesAbove * kSecondsApart, {0, kRise - linesAbove * fontSize_}),
                            act::call([this, index] { fadeOutAction(index); })}));
}

void CFlyingText::fadeOutAction(std::size_t index) {
    constexpr float kFadeSeconds = 0.5f;
    if (index + 1 != lines_.size()) return;
    for (const auto& line : children()) line->run(act::fadeOut(kFadeSeconds));
    scheduleOnce(&CFlyingText::endAll, kFadeSeconds);
}

}  // namespace oblin
