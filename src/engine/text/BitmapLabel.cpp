/*
 * Turns a text into one quad for each character the font has, all drawn with one material. Both
 * kinds of label go through start(), which sets font and anchor and lays out the text; a changed
 * text is laid out afresh. Tint and opacity are read at drawing, so changing them needs no new
 * layout.
 */
#include "engine/text/BitmapLabel.h"

#include "base/Utf8.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/SpriteFrame.h"

namespace oblin::engine {

bool BitmapLabel::init(std::string_view text, std::string_view fntFile, HAlign alignment) {
    alignment_ = alignment;
    return start(text, bitmapFonts().load(fntFile), {0.5, 0.5});
}

bool BitmapLabel::start(std::string_view text, BitmapFontPtr font, Vec2 anchor) {
    // Refusing here is what lets layOut() use the font unchecked.
    if (!font) return false;
    font_ = std::move(font);
    material_.texture = font_->texture;
    text_ = text;
    setAnchor(anchor);
    layOut();
    return true;
}

void BitmapLabel::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

void BitmapLabel::layOut() {
    const std::u32string codes = utf8::decode(text_);
    std::vector<float> advances(codes.size());
    // For the last character, codes[i + 1] is the string's terminating zero, which may be read.
    for (std::size_t i = 0; i < codes.size(); ++i) advances[i] = font_->advance(codes[i], codes[i + 1]);
    const std::vector<TextLine> lines = breakLines(codes, advances, 0);
    const Size extent{widestOf(lines), font_->lineHeight * static_cast<float>(lines.size())};
    setSize(extent);

    quads_.clear();
    float top = extent.height;
    for (const TextLine& line : lines) {
        // The line's spare width is split by alignment and rounded down to a whole unit: with a
        // share of 0.5, a line of 35 in a width of 60 starts at 12.
        float pen = std::floor((extent.width - line.width) * leadingShare(alignment_));
        // The pen moves in the loop header, so skipping a character cannot skip its advance.
        for (std::size_t i = line.begin; i < line.end; pen += advances[i++]) {
            const auto found = font_->glyphs.find(codes[i]);
            if (found == font_->glyphs.end()) continue;
            const auto& [rect, offset, advance] = found->second;
            const SpriteFrame picture{{rect, false, {}, rect.size()}, font_->texture};
            // Offsets run down from the line's top while y runs up: with top 40, offset 5 and
            // height 20, the quad's bottom is at 15.
            quads_.push_back(
                picture.quad({{}, rect.size()}, {{pen + offset.x, top - offset.y - rect.height}, rect.size()}));
        }
        top -= font_->lineHeight;
    }
}

void BitmapLabel::draw(Renderer& renderer, const Affine& world) {
    renderer.draw(material_, quads_, world, tint().withAlpha(opacity()));
}

bool CharMapLabel::init(std::string_view text, const CharacterMap& map) {
    return start(text, bitmapFonts().load(map), {0, 0});
}

bool CharMapLabel::init(std::string_view text, std::string_view listFile) {
    const auto map = CharacterMap::load(listFile);
    return map && init(text, *map);
}

}  // namespace oblin::engine
