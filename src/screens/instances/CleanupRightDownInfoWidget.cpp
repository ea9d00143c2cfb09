/*
 * Stacks wrapped paragraphs downwards in a panel of fixed size, each one starting where the
 * heights added so far end.
 */
#include "screens/instances/CleanupRightDownInfoWidget.h"

#include "ui/layout/Place.h"

namespace oblin {

engine::Ref<CleanupRightDownInfoWidget> CleanupRightDownInfoWidget::createCleanupRightDownWidget(Size size) {
    auto panel = engine::create<CleanupRightDownInfoWidget>();
    panel->setSize(size);
    return panel;
}

void CleanupRightDownInfoWidget::addContent(std::string_view words, Color color, float fontSize, HAlign alignment) {
    constexpr float kMargin = 10;
    const TextStyle style = regular(fontSize, color).wrapped(width() - kMargin, alignment);
    // With y pointing up, the first paragraph hangs from the top edge; if it is 20 high, the next
    // starts 20 lower.
    filled_ += place(this, label(words, style), {kMargin, height() - filled_}).anchor(kLeftTop)->height();
}

}  // namespace oblin
