// A text in a font of pictures, such as damage numbers. Characters the font lacks are left out.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Material.h"
#include "engine/draw/Quad.h"
#include "engine/scene/Node.h"
#include "engine/text/BitmapFont.h"
#include "engine/text/TextLayout.h"

namespace oblin::engine {

class BitmapLabel : public Node {
public:
    // Anchored at its centre. Fails when the font does not load.
    bool init(std::string_view text, std::string_view fntFile, HAlign alignment = HAlign::Left);

    void setText(std::string_view text);
    const std::string& text() const { return text_; }

    std::string_view shownText() const override { return text_; }
    void draw(Renderer& renderer, const Affine& world) override;

protected:
    bool start(std::string_view text, BitmapFontPtr font, Vec2 anchor);

private:
    void layOut();

    std::string text_;
    BitmapFontPtr font_;
    HAlign alignment_ = HAlign::Left;
    Material material_;
    std::vector<Quad> quads_;
};

// The same in a character map, anchored at its bottom left.
class CharMapLabel : public BitmapLabel {
public:
    bool init(std::string_view text, const CharacterMap& map);
    bool init(std::string_view text, std::string_view listFile);
};

}  // namespace oblin::engine
