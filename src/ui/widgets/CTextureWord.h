// A text drawn with one catalogue picture for each character. It starts anchored at its left middle.
#pragma once

#include <string>
#include <string_view>

#include "engine/draw/Texture.h"
#include "engine/scene/Layer.h"

namespace oblin {

class CTextureWord : public engine::Layer {
public:
    static constexpr char kBlank = '@';

    // The picture of the i-th character of the set is named `firstPicture + i`. A negative spacing overlaps.
    static engine::Ref<CTextureWord> create(int firstPicture, std::string_view characters, int spacing = 0,
                                            float scaleX = 1, float scaleY = 1);
    // The glyphs are drawn in one batch, so all of them must lie on the sheet: one that does not is reported and
    // left out. Null when the sheet does not load. The count and the flag change nothing.
    static engine::Ref<CTextureWord> create(std::string_view sheet, int firstPicture, std::string_view characters,
                                            int count, int spacing, bool flag, float scaleX, float scaleY);
    CTextureWord(int firstPicture, std::string_view characters, int spacing, Vec2 glyphScale);

    // Characters outside the set are left out.
    void showWords(const char* words);
    void showWords(int number) { showWords(std::to_string(number).c_str()); }
    // Has no effect: pass c_str().
    void showWords(const std::string&) {}
    std::string_view shownText() const override { return shown_; }

    void alignLeft() { setAnchor({0, 0.5}); }
    void alignCenter() { setAnchor({0.5, 0.5}); }
    void alignRight() { setAnchor({1, 0.5}); }

private:
    std::string pictureNameOf(char character) const;

    int firstPicture_;
    std::string characters_;
    float spacing_;
    Vec2 glyphScale_;
    std::string shown_;
    // Null for glyphs from anywhere.
    engine::TexturePtr sheet_;
};

// The two common sets: "0123456789", and the same with "+-".
engine::Ref<CTextureWord> yellowDigits(float scale = 1);
engine::Ref<CTextureWord> redDigits(float scale = 1);

}  // namespace oblin
