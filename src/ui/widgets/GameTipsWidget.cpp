/*
 * Collects lines, buttons and a menu under one content node, and measures and places them when
 * showTips runs. The layout steps pass along one Size that each enlarges, lines first, then
 * buttons, then the menu, which is centred on the result. That size makes the background, whose
 * own size placeBeside turns into the panel's position. A touch that begins outside the background
 * removes the panel and goes to the delegate.
 */
#include "ui/widgets/GameTipsWidget.h"

#include <ranges>

#include "ui/Layout.h"
#include "ui/kit/UiHelper.h"

namespace oblin {
namespace {

constexpr float kMargin = 7;
constexpr float kLineGap = 8;
constexpr float kWidestLine = 350;
constexpr Size kButtonSize{61, 29};
constexpr float kButtonGap = 10;

}  // namespace

GameTipsWidget::GameTipsWidget() {
    setAnchor(kLeftTop);
    // Raised to 1 so that the background, which showTips adds later, does not cover it.
    content_ = place(this, engine::create<Node>()).anchor(kMiddle).z(1);
}

void GameTipsWidget::addString(std::string_view line, Color color, bool, bool) {
    // Without a box the label first measures as one unbroken line, which decides whether it has to
    // wrap.
    engine::Label* words = place(content_, label(line, regular(13, color).boxed({}))).anchor(kLeftMiddle);
    lines_.push_back(words);
    if (words->width() <= kWidestLine) return;
    // Breaking between words can take more lines than the estimate.
    const Size estimate = kit::UiHelper::getDimensionsSize(words->size(), kWidestLine);
    wrapIfWider(*words, kWidestLine);
    // The greater height wins, so the box is never lower than the estimate.
    if (words->height() < estimate.height) words->setBox(estimate);
}

void GameTipsWidget::addButton(const engine::Ref<Button>& button) {
    if (!button) return;
    // layOutButtons counts on this one size for its spacing and width.
    button->setSize(kButtonSize);
    buttons_.push_back(content_->addChild(button, 100));
}

void GameTipsWidget::addTextButtons(const engine::Ref<Node>& menu) {
    menu_ = content_->addChild(menu);
}

void GameTipsWidget::showTips(Vec2 point, Size touchedSize) {
    Size content;
    layOutLines(content);
    layOutButtons(content);
    layOutMenu(content);
    content_->setSize(content);

    removeChild(background_);
    background_ = place(this, nineSlice("9905001", {content.width, content.height + 3 * kMargin}));
    setPosition(placeBeside(point, touchedSize, background_->size()));
}

void GameTipsWidget::layOutLines(Size& content) {
    const float bottom = buttons_.empty() ? kMargin : 2 * kMargin + kButtonSize.height;
    for (Node* line : lines_ | std::views::reverse) {
        line->setPosition({2 * kMargin, bottom + content.height + line->height() / 2});
        content.height = std::trunc(content.height + line->height() + kLineGap);
        content.width = std::max(content.width, std::trunc(line->width() + 30));
    }
}

// Centres start at 37.5 and advance by 71. Two buttons need a width of 14 + 2.5 * 61 - 10 = 156.5,
// cut to 156, unless the lines are wider already.
void GameTipsWidget::layOutButtons(Size& content) {
    if (buttons_.empty()) return;
    float x = kMargin + kButtonSize.width / 2;
    for (Button* button : buttons_) {
        button->setPosition({x, 2 * kMargin});
        x += kButtonSize.width + kButtonGap;
    }
    const auto count = static_cast<float>(buttons_.size());
    content.width = std::max(content.width, std::trunc(2 * kMargin + (count + 0.5f) * kButtonSize.width - kButtonGap));
    content.height += kButtonSize.height + kLineGap;
}

void GameTipsWidget::layOutMenu(Size& content) {
    constexpr float kRoomAround = 35;
    if (!menu_) return;
    Size items;
    // The items count as a column: the widest gives the width, and the heights add up.
    for (const auto& item : menu_->children())
        items = {std::max(items.width, item->width()), items.height + item->height()};
    content = {std::trunc(content.width + items.width + kRoomAround),
               std::trunc(content.height + items.height + kRoomAround)};
    menu_->setPosition(content.center());
}

// On an 800 by 480 screen, a 200 by 100 panel for a thing 40 wide at (500, 100) goes to the left,
// at x = 500 - 120 = 380, and upwards, at y = 100 + 50 = 150.
Vec2 GameTipsWidget::placeBeside(Vec2 point, Size touchedSize, Size panel) {
    const Size screen = Helper::visibleSize();
    const Vec2 half = panel.center();
    const float aside = half.x + touchedSize.width / 2;
    const float x = std::trunc(point.x >= screen.width / 2 ? point.x - aside : point.x + aside);

    // Room above the point is enough for both directions: in the upper half, where the panel hangs
    // down, there is at least as much room below.
    if (panel.height <= screen.height - point.y) {
        return {x, std::trunc(point.y >= screen.height / 2 ? point.y - half.y : point.y + half.y)};
    }
    float y = std::trunc(point.y);
    if (y + half.y > screen.height) y = std::trunc(screen.height - half.y);
    // Comes after the upper limit, so a panel taller than the screen stands on the bottom edge.
    if (y - half.y < 0) y = std::trunc(half.y);
    return {x, y};
}

bool GameTipsWidget::onTouchBegan(const engine::Touch& touch) {
    if (background_ && background_->isVisible() && background_->containsWorldPoint(touch.location)) return true;
    // Has to precede the removal: the parent's reference may be the last one, and delegate_ is
    // still read afterwards.
    heldUntilTouchEnds_ = this;
    removeFromParent();
    if (delegate_) delegate_->onTipTouchBegan(touch);
    return true;
}

void GameTipsWidget::onTouchEnded(const engine::Touch& touch) {
    if (delegate_) delegate_->onTipTouchEnded(touch);
    // Stays last, since letting go of this reference may destroy the panel.
    heldUntilTouchEnds_.reset();
}

}  // namespace oblin
