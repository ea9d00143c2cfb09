/*
 * Shows a text in several colours by laying labels over one another from a shared corner.
 * spliteContent cuts the text at "#" and sends coloured and plain pieces to append, which
 * lengthens the running text and makes a label of all of it. Font, size and width must be set
 * before the first piece, as createWidget does.
 */
#include "ui/widgets/MultitypeContentWidget.h"

#include "base/Text.h"
#include "ui/layout/Labels.h"
#include "ui/layout/Place.h"

namespace oblin {

engine::Ref<MultitypeContentWidget> MultitypeContentWidget::createWidget(std::string_view taggedText, Size area,
                                                                         std::string_view fontName, float fontSize,
                                                                         Color color) {
    auto widget = engine::create<MultitypeContentWidget>();
    widget->setAnchor(kLeftTop);
    widget->setTint(color);
    widget->area_ = area;
    widget->fontName_ = fontName;
    widget->fontSize_ = fontSize;
    widget->spliteContent(taggedText);
    return widget;
}

void MultitypeContentWidget::split(std::string_view words, std::string_view delimiters,
                                   std::vector<std::string>& pieces) {
    while (!(words = trimLeft(words, delimiters)).empty()) {
        // The stored piece's length tells how much to cut off. With "," as delimiter, ",a,,b"
        // gives "a" and "b". Earlier entries in pieces are kept.
        words.remove_prefix(pieces.emplace_back(words.substr(0, words.find_first_of(delimiters))).size());
    }
}

void MultitypeContentWidget::spliteContent(std::string_view taggedText) {
    for (const std::string& piece : splitText(taggedText, "#", Pieces::DropEmpty)) {
        // The marks are looked for anywhere in the piece, and colour is tested first, so a piece
        // with both "cc" and "lnk" is shown.
        if (contains(piece, "cc")) {
            createColorContent(piece);
        } else if (!contains(piece, "lnk") && !contains(piece, "img")) {
            createNormalContent(piece);
        }
    }
}

void MultitypeContentWidget::createColorContent(std::string_view piece) {
    // A sign that is not found is at npos, and one past that is the start.
    const std::string_view head = piece.substr(0, piece.find(':'));
    // "cc=255,0,0:Hello" gives three parts and a red "Hello". A plain "soccer" also gets here, but
    // has neither sign, so it yields one part and appears whole and white.
    const std::vector<std::string> parts = splitText(head.substr(head.find('=') + 1), ",", Pieces::DropEmpty);
    // The cast keeps eight bits, so 256 becomes 0.
    const auto part = [&](std::size_t index) { return static_cast<std::uint8_t>(toInt(parts[index])); };
    append(piece.substr(piece.find(':') + 1), parts.size() >= 3 ? Color{part(0), part(1), part(2)} : kWhite);
}

// Each label holds all the text so far and lies under the earlier ones, so that only its own piece shows.
void MultitypeContentWidget::append(std::string_view words, Color color) {
    // After "Hello" at z 100, "World" makes a label "HelloWorld" at z 99, whose first five letters
    // are covered.
    accumulated_ += words;
    createLabelTTF(accumulated_, fontName_, fontSize_, color);
}

engine::Label* MultitypeContentWidget::createLabelTTF(std::string_view words, std::string_view fontName, float fontSize,
                                                      Color color) {
    // Width, font and corner must be the same for all labels, or the earlier ones no longer cover
    // the beginning of the later ones.
    return place(this, label(words, TextStyle{fontName, fontSize, color}.wrapped(area_.width)))
        .anchor(kLeftTop)
        .z(nextZ_--);
}

}  // namespace oblin
