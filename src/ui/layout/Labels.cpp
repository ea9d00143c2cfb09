/*
 * Makes labels from a style and fits text into limited room. Players' text is either cut to one
 * line, shrunk and then cut, or wrapped at smaller and smaller scales, with the shrunk single line
 * as the last resort.
 */
#include "ui/layout/Labels.h"

#include <algorithm>

#include "base/PlayerText.h"
#include "base/Utf8.h"
#include "engine/text/Font.h"

namespace oblin {

std::string stackedLetters(std::string_view words) {
    std::string stacked;
    for (const std::string_view letter : utf8::characters(words)) {
        if (letter == " ") continue;
        // The break goes before each letter but the first, so none trails: "a b" becomes two
        // lines.
        if (!stacked.empty()) stacked += '\n';
        stacked += letter;
    }
    return stacked;
}

engine::Ref<engine::Label> label(std::string_view words, const TextStyle& style) {
    auto result =
        engine::create<engine::Label>(words, style.font, style.size, style.box, style.horizontal, style.vertical);
    result->setTint(style.color);
    if (style.rimWidth > 0) result->setOutline(style.rimColor, style.rimWidth);
    return result;
}

engine::Ref<engine::Label> label(int number, const TextStyle& style) {
    return label(std::to_string(number), style);
}

void wrapIfWider(engine::Label& label, float width) {
    if (label.width() > width) label.setBox({width, 0});
}

std::string fitToPlace(std::string_view typed, const TextStyle& style, float width) {
    const engine::Font font = engine::Font::named(style.font, style.size);
    return oneLine(typed, width, [&font](std::string_view words) { return font.measure(words); });
}

engine::Ref<engine::Label> playerLabel(std::string_view typed, const TextStyle& style, float width) {
    return label(fitToPlace(typed, style, width), style);
}

namespace {
constexpr float kSmallestScale = 0.6f;
constexpr float kScaleStep = 0.05f;
}  // namespace

void setShrunkPlayerText(engine::Label& label, std::string_view typed, const TextStyle& style, float width) {
    // Cuts at the width that the smallest scale can still bring into place: for 60 that is 100, as
    // 100 * 0.6 = 60.
    label.setText(fitToPlace(typed, style, width / kSmallestScale));
    // The lower bound of 1 keeps an empty label from dividing by zero, and the upper limit keeps
    // short text from being enlarged.
    label.setScale(std::min(1.f, width / std::max(label.width(), 1.f)));
}

void setFittedPlayerText(engine::Label& label, std::string_view typed, const TextStyle& style, Size place) {
    // A reused label may still carry the box and scale of its last text, which would spoil the
    // measuring.
    label.setBox({});
    label.setScale(1);
    label.setText(withoutControls(typed));
    if (label.width() <= place.width && label.height() <= place.height) return;
    // Tries 1, 0.95 and so on down to 0.6. The half step of slack keeps rounding from losing the
    // last try.
    for (float scale = 1; scale > kSmallestScale - kScaleStep / 2; scale -= kScaleStep) {
        // Wraps wider to make up for the scale: at 0.8 a place 80 wide wraps at 100.
        label.setBox({place.width / scale, 0});
        if (label.height() * scale <= place.height) return label.setScale(scale);
    }
    label.setBox({});
    setShrunkPlayerText(label, typed, style, place.width);
}

}  // namespace oblin
