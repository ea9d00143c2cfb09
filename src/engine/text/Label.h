// A UTF-8 text in an outline font. Its colour is its tint, its size is known as soon as the text is set, and its anchor
// starts at the centre.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/GlyphMesh.h"

namespace oblin::engine {

class Label : public Node {
public:
    // With a box the label has the box's size and wraps inside it; see TextBox.
    bool init(std::string_view text, std::string_view fontName, float fontSize, Size box = {},
              HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);

    virtual void setText(std::string_view text) { show(text); }
    virtual const std::string& text() const { return shown_; }

    void setFontName(std::string_view name);
    void setFontSize(float size);
    const std::string& fontName() const { return fontName_; }
    float fontSize() const { return font_.size; }
    const Font& font() const { return font_; }

    void setBox(Size size);
    void setAlignment(HAlign horizontal);
    void setAlignment(VAlign vertical);
    const TextBox& box() const { return box_; }
    const TextBlock& block() const { return block_; }

    // A rim around every character. It is not tinted and adds nothing to the size; a width of 0 removes it.
    void setOutline(Color color, float width);
    void setBlend(std::optional<BlendFunc> blend) { blend_ = blend; }
    std::optional<BlendFunc> blend() const { return blend_; }

    std::string_view shownText() const override { return shown_; }
    void draw(Renderer& renderer, const Affine& world) override;

protected:
    void show(std::string_view text);
    virtual Color textColor() const { return tint(); }

private:
    void layOut();

    std::string shown_;
    std::string fontName_;
    Font font_;
    TextBox box_;
    TextBlock block_;
    GlyphMesh letters_;
    GlyphMesh rim_;
    Color outlineColor_;
    float outlineWidth_ = 0;
    std::optional<BlendFunc> blend_;
};

}  // namespace oblin::engine
