// A wrapped text in several colours, from pieces between "#" such as "cc=255,0,0:Hello#World". It hangs from its
// position, which is its top left corner.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Label.h"

namespace oblin {

class MultitypeContentWidget : public engine::Node {
public:
    // Only the area's width counts. Plain pieces are white whatever the colour.
    static engine::Ref<MultitypeContentWidget> createWidget(std::string_view taggedText, Size area,
                                                            std::string_view fontName, float fontSize,
                                                            Color color = kWhite);
    // Appends the pieces between any of the delimiters, but for the empty ones.
    static void split(std::string_view words, std::string_view delimiters, std::vector<std::string>& pieces);

    // Pieces that are links or pictures are left out.
    void spliteContent(std::string_view taggedText);
    void createColorContent(std::string_view piece);
    void createNormalContent(std::string_view piece) { append(piece, kWhite); }
    engine::Label* createLabelTTF(std::string_view words, std::string_view fontName, float fontSize, Color color);

private:
    void append(std::string_view words, Color color);

    Size area_;
    std::string fontName_;
    float fontSize_ = 0;
    std::string accumulated_;
    int nextZ_ = 100;
};

}  // namespace oblin
