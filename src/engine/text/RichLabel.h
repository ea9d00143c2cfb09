// A text with colours and underlined links (see Markup.h), wrapped at a width and as high as it needs to be. Text
// without a colour of its own takes the tint. The anchor starts at the centre.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/text/GlyphMesh.h"

namespace oblin::engine {

class RichLabel : public Node {
public:
    using LinkHandler = std::function<void(const std::string& target)>;

    // A width of 0 follows the text.
    bool init(std::string_view markup, std::string_view fontName, float fontSize, float width = 0,
              HAlign alignment = HAlign::Left);

    void setMarkup(std::string_view markup);

    // Empty where there is no link.
    std::string linkAt(Vec2 worldPoint) const;
    // Hears of taps on links. The label swallows no touch, so a list around it still scrolls.
    void setLinkHandler(LinkHandler handler);

    std::string_view shownText() const override { return plainText_; }
    void draw(Renderer& renderer, const Affine& world) override;

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    struct Run {
        std::vector<PlacedCharacter> characters;
        std::optional<Color> color;
        std::string link;
        std::vector<Rect> linkAreas;  // one for each line
        GlyphMesh mesh;
    };

    std::vector<Rect> lineAreas(std::span<const PlacedCharacter> characters) const;

    Font font_;
    TextBox box_;
    std::string plainText_;
    std::vector<Run> runs_;
    LinkHandler linkHandler_;
};

}  // namespace oblin::engine
