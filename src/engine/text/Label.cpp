/*
 * Keeps a laid-out copy of the text and draws it from two meshes, the rim and the letters. Changes
 * to text, font or box end in `layOut`, which replaces the block both meshes read and marks them
 * stale; `draw` then works from that block. A new outline makes only the rim stale.
 */
#include "engine/text/Label.h"

#include "engine/draw/Renderer.h"

namespace oblin::engine {

bool Label::init(std::string_view text, std::string_view fontName, float fontSize, Size box, HAlign horizontal,
                 VAlign vertical) {
    shown_ = text;
    fontName_ = fontName;
    font_ = Font::named(fontName, fontSize);
    box_ = {box, horizontal, vertical};
    setAnchor({0.5, 0.5});
    // Called directly, because `show` returns early for a text equal to `shown_`, as an empty
    // first text would be.
    layOut();
    return true;
}

void Label::show(std::string_view text) {
    if (text == shown_) return;
    shown_ = text;
    layOut();
}

void Label::setFontName(std::string_view name) {
    // Stored first, since `setFontSize` looks the font up by `fontName_`.
    fontName_ = name;
    setFontSize(font_.size);
}

void Label::setFontSize(float size) {
    font_ = Font::named(fontName_, size);
    layOut();
}

void Label::setBox(Size size) {
    box_.size = size;
    layOut();
}

void Label::setAlignment(HAlign horizontal) {
    box_.horizontal = horizontal;
    layOut();
}

void Label::setAlignment(VAlign vertical) {
    box_.vertical = vertical;
    layOut();
}

void Label::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = width;
    rim_.invalidate();
}

void Label::layOut() {
    block_ = TextBlock::layOut(shown_, font_, box_);
    letters_.invalidate();
    rim_.invalidate();
    setSize(block_.size);
}

void Label::draw(Renderer& renderer, const Affine& world) {
    if (!renderer.mayShow({{}, block_.size}, world, font_.size + outlineWidth_)) return;
    if (outlineWidth_ > 0) {
        // The outline's own alpha is scaled by the node's: 200 at an opacity of 128 gives 25600 /
        // 255 = 100. The rim is drawn first so that the letters cover its inner part.
        const Color rimColor = outlineColor_.withAlpha(static_cast<std::uint8_t>(outlineColor_.a * opacity() / 255));
        rim_.draw(renderer, world, {block_.characters, font_, outlineWidth_}, rimColor, blend_);
    }
    letters_.draw(renderer, world, {block_.characters, font_}, textColor().withAlpha(opacity()), blend_);
}

}  // namespace oblin::engine
