/*
 * Draws text as a row of picture sprites, one for each character found in a fixed set. The
 * factories fix the set, the scale and, if given, the sheet; showWords then throws away the old
 * glyphs and places new ones along a moving pen. A character's index in the set selects its
 * picture, so the set must follow the order of the picture numbers.
 */
#include "ui/widgets/CTextureWord.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/draw/TextureCache.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {

engine::Ref<CTextureWord> CTextureWord::create(int firstPicture, std::string_view characters, int spacing, float scaleX,
                                               float scaleY) {
    // showWords takes the smallest character of the set, which an empty set does not have.
    if (characters.empty()) return nullptr;
    return engine::create<CTextureWord>(firstPicture, characters, spacing, Vec2{scaleX, scaleY});
}

engine::Ref<CTextureWord> CTextureWord::create(std::string_view sheet, int firstPicture, std::string_view characters,
                                               int, int spacing, bool, float scaleX, float scaleY) {
    engine::TexturePtr texture = engine::textures().load(sheet);
    engine::Ref<CTextureWord> word = texture ? create(firstPicture, characters, spacing, scaleX, scaleY) : nullptr;
    if (!word) return nullptr;
    word->sheet_ = std::move(texture);
    return word;
}

CTextureWord::CTextureWord(int firstPicture, std::string_view characters, int spacing, Vec2 glyphScale)
    : firstPicture_(firstPicture),
      characters_(characters),
      spacing_(static_cast<float>(spacing)),
      glyphScale_(glyphScale) {
    // The align methods work through the anchor, so it has to count.
    setIgnoresAnchor(false);
    setSize({});
    alignLeft();
}

void CTextureWord::showWords(const char* words) {
    removeAllChildren();
    shown_.clear();

    // Measured but not added: the picture of the lowest character code, which is '0' for plain
    // digits and '+' for the red set. It gives the first pen position and the width of a blank.
    const Size reference = picture(pictureNameOf(std::ranges::min(characters_)))->size();
    Size last = reference;
    Vec2 pen = reference.center();
    for (const char character : std::string_view(words ? words : "")) {
        if (character == kBlank) {
            pen.x += (reference.width + spacing_) * glyphScale_.x;
            shown_ += ' ';
        } else if (contains(characters_, {&character, 1})) {
            const engine::FramePtr glyph = pictureFrame(pictureNameOf(character));
            // A rejected glyph leaves the pen where it is, so no gap appears.
            if (sheet_ && !check(glyph && glyph->texture == sheet_, "glyph not on its sheet")) continue;
            last = place(this, picture(glyph), pen).scale(glyphScale_.x, glyphScale_.y)->size();
            // The pen marks glyph centres: at width 20 and spacing -2 it goes from 10 to 28.
            pen.x += last.width + spacing_;
            shown_ += character;
        }
    }
    setSize({pen.x + last.width / 2, last.height});
}

// The character must be in the set, which showWords checks first. In the red set '+' has index 10,
// giving 1351001011.
std::string CTextureWord::pictureNameOf(char character) const {
    return std::to_string(firstPicture_ + static_cast<int>(characters_.find(character)));
}

engine::Ref<CTextureWord> yellowDigits(float scale) {
    return CTextureWord::create("20000/13508.png", 1350801001, "0123456789", 10, 0, false, scale, scale);
}

engine::Ref<CTextureWord> redDigits(float scale) {
    return CTextureWord::create("20000/13510.png", 1351001001, "0123456789+-", 12, -2, false, scale, scale);
}

}  // namespace oblin
