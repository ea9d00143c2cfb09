#include "ui/widgets/CTextureWord.h"

#include "base/Text.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {

engine::Ref<CTextureWord> CTextureWord::create(int firstPicture, std::string_view characters, int spacing, float scaleX,
                                               float scaleY) {
    if (characters.empty()) return nullptr;
    return engine::create<CTextureWord>(firstPicture, characters, spacing, Vec2{scaleX, scaleY});
}

CTextureWord::CTextureWord(int firstPicture, std::string_view characters, int spacing, Vec2 glyphScale)
    : firstPicture_(firstPicture),
      characters_(characters),
      spacing_(static_cast<float>(spacing)),
      glyphScale_(glyphScale) {
    setIgnoresAnchor(false);
    setSize({});
    alignLeft();
}

void CTextureWord::showWords(const char* words) {
    removeAllChildren();
    shown_.clear();

    const Size reference = picture(pictureNameOf(std::ranges::min(characters_)))->size();
    Size last = reference;
    Vec2 pen = reference.center();
    for (const char character : std::string_view(words ? words : "")) {
        if (character == kBlank) {
            pen.x += (reference.width + spacing_) * glyphScale_.x;
            shown_ += ' ';
        } else if (contains(characters_, {&character, 1})) {
            last = place(this, picture(pictureNameOf(character)), pen).scale(glyphScale_.x, glyphScale_.y)->size();
            pen.x += last.width + spacing_;
            shown_ += character;
        }
    }
    setSize({pen.x + last.width / 2, last.height});
}

std::string CTextureWord::pictureNameOf(char character) const {
    return std::to_string(firstPicture_ + static_cast<int>(characters_.find(character)));
}

engine::Ref<CTextureWord> yellowDigits(float scale) {
    return CTextureWord::create(1350801001, "0123456789", 0, scale, scale);
}

engine::Ref<CTextureWord> redDigits(float scale) {
    return CTextureWord::create(1351001001, "0123456789+-", -2, scale, scale);
}

}  // namespace oblin
