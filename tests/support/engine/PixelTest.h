// A fixture for comparing real pixels. Pictures are written as letters, a row at a time from the top: "RG/BW" is red
// and green above blue and white. R, G, B, W and Y are colours, "." is clear (on screen: black), "?" is anything else.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/draw/Texture.h"
#include "support/engine/Driver.h"
#include "support/engine/TempFolder.h"

namespace oblin::test {

// Each letter becomes a square of `cell` pixels.
engine::Image imageOf(std::string_view sketch, int cell = 10);
engine::TexturePtr textureOf(std::string_view sketch, int cell = 10);

// Compares red, green and blue, allowing for the driver's rounding.
testing::AssertionResult looksLike(Color actual, Color expected, int tolerance = 2);

class PixelTest : public testing::Test, public Driver {
protected:
    PixelTest();
    ~PixelTest() override;

    // Shows a node with its lower-left corner at the point.
    template <class T>
    T* put(const engine::Ref<T>& node, Vec2 corner = {}) {
        node->setAnchor({});
        return show(node, corner);
    }
    void resizeWindow(Size pixels);

    // Into a folder on the search path; both give the file's path.
    std::string addFile(std::string_view name, std::string_view bytes) { return folder_.write(name, bytes); }
    std::string addPicture(std::string_view name, std::string_view sketch);

    // An area, in points, read at the middle of each cell.
    std::string sketchOfScreen(const Rect& area, float cell = 10);
    // The box, in points, around all that is not black.
    Rect inkOnScreen();

private:
    TempFolder folder_;
};

}  // namespace oblin::test
