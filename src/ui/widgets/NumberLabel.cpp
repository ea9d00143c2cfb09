/*
 * Makes labels that draw their text from a character map, given by a list file or by a picture
 * with its item size and first character, and writes whole numbers into them.
 */
#include "ui/widgets/NumberLabel.h"

#include "core/ResourcePaths.h"

namespace oblin {

engine::Ref<NumberLabel> NumberLabel::create() {
    // The ten digits are only a first text, hidden until setNumber replaces it.
    auto label = create("0123456789", kFontFolder + "tuffy_bold_italic-charmap.plist");
    if (label) label->setVisible(false);
    return label;
}

engine::Ref<NumberLabel> NumberLabel::create(std::string_view text, std::string_view listFile) {
    return engine::create<NumberLabel>(text, listFile);
}

engine::Ref<NumberLabel> NumberLabel::create(std::string_view text, const std::string& pictureFile, int itemWidth,
                                             int itemHeight, char firstCharacter) {
    return engine::create<NumberLabel>(
        text, engine::CharacterMap{pictureFile, itemWidth, itemHeight, static_cast<char32_t>(firstCharacter)});
}

void NumberLabel::setNumber(int value) {
    // A negative value brings a minus sign, so it needs a map with that character.
    setText(std::to_string(value));
    setVisible(true);
}

}  // namespace oblin
