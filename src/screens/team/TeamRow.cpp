/*
 * Builds a list row from labels, dividers, a highlight and a button, and routes the row's taps.
 * init sets the size first, since the dividers, the default label height and the highlight are
 * measured from it. When a touch ends over an enabled in-list button, that button is pressed;
 * otherwise the row's own callback runs, if one is set.
 */
#include "screens/team/TeamRow.h"

#include "base/Format.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr std::string_view kDivider = "9905039";
constexpr std::string_view kHighlight = "12401001";
constexpr float kFontSize = 17;

}  // namespace

std::string joinRuleText(int rule) {
    static constexpr std::string_view kRules[] = {"PVE_LIMIT_NONE", "PVE_LIMIT_SAME_CAMP", "PVE_LIMIT_SAME_FACTION"};
    return rule >= 0 && rule < std::ssize(kRules) ? text(kRules[rule]) : std::string{};
}

std::string memberCountText(int count) {
    return formatText("%d/4", count);
}

bool TeamRow::init(Size size, bool withTopLine, bool withBottomLine) {
    setSize(size);
    setAnchor(kMiddle);
    if (withBottomLine) place(this, nineSlice(kDivider, {size.width, 2}), {size.width / 2, 1});
    if (withTopLine) place(this, nineSlice(kDivider, {size.width, 2}), {size.width / 2, size.height - 1});
    return true;
}

engine::Label* TeamRow::addLabel(std::string_view words, float x, Vec2 anchor, float y, Color color) {
    return addLabelAt(label(words, rounded(kFontSize, color)), x, anchor, y);
}

engine::Label* TeamRow::addPlayerLabel(std::string_view typed, float x, float width, Vec2 anchor, float y) {
    return addLabelAt(playerLabel(typed, rounded(kFontSize), width), x, anchor, y);
}

void TeamRow::setPlayerText(engine::Label& shown, std::string_view typed, float width) {
    // The name is fitted anew on each change, so the width passed here has to be the one the
    // column was made with.
    shown.setText(fitToPlace(typed, rounded(kFontSize), width));
}

engine::Label* TeamRow::addLabelAt(engine::Ref<engine::Label> shown, float x, Vec2 anchor, float y) {
    // A negative y asks for the middle: 17 in a row 34 high. A y of 0 is taken as given.
    const float at = y < 0 ? height() / 2 : y;
    return labels_.emplace_back(place(this, std::move(shown), {x, at}).anchor(anchor).z(1));
}

void TeamRow::addHighlight() {
    highlight_ = place(this, nineSlice(kHighlight, size()), middleOf(this)).hidden();
}

void TeamRow::setHighlighted(bool shown) {
    // A row without addHighlight ignores the call.
    if (highlight_) highlight_->setVisible(shown);
}

Button* TeamRow::addButton(const ButtonLook& look, std::string_view caption, Vec2 at, std::function<void()> onPress,
                           bool inList) {
    button_ = place(this, oblin::button(look, caption), at).onPress(std::move(onPress)).z(2);
    buttonInList_ = inList;
    // With its own touch off, the button depends on onTouchEnded to press it.
    if (inList) setTouchEnabledBelow(button_, false);
    return button_;
}

bool TeamRow::onTouchBegan(const engine::Touch& touch) {
    return isUiVisible() && containsWorldPoint(touch.location);
}

void TeamRow::onTouchEnded(const engine::Touch& touch) {
    if (button_ && buttonInList_ && button_->isEnable() && button_->item().containsWorldPoint(touch.location)) {
        // Returning here keeps one tap from also running the row's callback.
        return button_->buttonDown();
    }
    if (onTap_) onTap_();
}

}  // namespace oblin
