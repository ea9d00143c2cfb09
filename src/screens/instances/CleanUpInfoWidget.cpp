/*
 * Lays out the awards of one turn as lines of names and values, stacked down from the top edge of
 * a block. createForTurn chooses the size and then adds the title and the awards. Each line builds
 * on the ones before it, through the line count and the shared value column.
 */
#include "screens/instances/CleanUpInfoWidget.h"

#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kBlockSize{301, 140};
constexpr float kFontSize = 18;
constexpr float kColumnGap = 10;
constexpr int kFirstItemId = 1000000;

}  // namespace

engine::Ref<CleanUpInfoWidget> CleanUpInfoWidget::createCleanUpWidget(Size size) {
    auto block = engine::create<CleanUpInfoWidget>();
    block->setSize(size);
    block->setAnchor(kMiddle);
    return block;
}

engine::Ref<CleanUpInfoWidget> CleanUpInfoWidget::createForTurn(const HangUpAwardInfo& turn, TurnReport report) {
    // Twenty for each award and for four more lines, so six awards make a block 200 high. The size
    // has to be fixed before the first line, since lines are measured from the top.
    const Size spedUpSize{kBlockSize.width, (turn.awards.size() + 4) * 20};
    auto block = createCleanUpWidget(report == TurnReport::SpedUp ? spedUpSize : kBlockSize);
    block->addTitle(text("HANGUP_AWARD_HEAD") + std::to_string(turn.turn) + text("HANGUP_AWARD_TAIL"), kWhite,
                    kFontSize);
    block->addAwards(turn.awards, report);
    return block;
}

void CleanUpInfoWidget::addAwards(const AwardItems& awards, TurnReport report) {
    // The awards are sorted by key, so everything up to and including experience stands at the
    // front and is listed first.
    const auto rest = awards.upper_bound(currency::kExperience);
    for (auto award = awards.begin(); award != rest; ++award) {
        addContent(award->second.getName(), award->second.getCountString(), kWhite, kOrange, kFontSize);
    }

    const bool spedUp = report == TurnReport::SpedUp;
    if (spedUp || rest != awards.end()) addContent(text("HANGUP_AWARD_TOOL_TITILE"), "", kWhite, kWhite, kFontSize);
    // Only a sped-up turn reads on past goods that are neither currency nor item.
    const auto items = awards.lower_bound(kFirstItemId);
    if (!spedUp && items != rest) return;
    for (auto award = items; award != awards.end(); ++award) addItem(award->second, report);
}

void CleanUpInfoWidget::addItem(const AwardItem& item, TurnReport report) {
    if (report == TurnReport::Offline) {
        addContent(AwardItem::getNameAndCount(item.goodsId, item.count), "", kWhite, kWhite, kFontSize);
    } else {
        const Color quality = Helper::getColorByQuality(BagView::qualityOf(item.goodsId));
        addContent(item.getName(), item.getCountString(), quality, kOrange, kFontSize);
    }
}

void CleanUpInfoWidget::addTitle(std::string_view title, Color color, float fontSize) {
    place(this, label(title, regular(fontSize, color)), {0, height()}).anchor(kLeftTop);
}

void CleanUpInfoWidget::addContent(std::string_view name, std::string_view value, Color nameColor, Color valueColor,
                                   float fontSize) {
    const auto nameLabel = label(name, regular(fontSize, nameColor));
    // Counted up before use, so the first line leaves the title's row free. With labels 20 high in
    // a block of 140, the first two lines have their tops at 120 and 100.
    const float top = height() - static_cast<float>(++lines_) * nameLabel->height();
    place(this, nameLabel, {0, top}).anchor(kLeftTop);
    if (value.empty()) return;

    // The column only ever moves right. At size 18 it starts at 90, and a name 120 wide pushes it
    // to 130. Names without a value have returned above and don't count.
    valueColumn_ = std::max({valueColumn_, 5 * fontSize, nameLabel->width() + kColumnGap});
    const auto valueLabel = label(value, regular(fontSize, valueColor));
    wrapIfWider(*valueLabel, width() - valueColumn_);
    values_.push_back(place(this, valueLabel, {0, top}).anchor(kLeftTop));
    // Values placed earlier move along when a longer name has widened the column.
    for (Node* each : values_) each->setX(valueColumn_);
}

}  // namespace oblin
