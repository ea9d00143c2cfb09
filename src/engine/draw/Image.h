// A decoded picture in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Color.h"

namespace oblin::engine {

constexpr Color premultiplied(Color color) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return color.a == 255 ? color : Color{scaled(color.r), scaled(color.g), scaled(color.b), color.a};
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;  // top row first, straight alpha
    bool hasAlpha = true;

    Image() = default;
    Image(int columns, int rows, Color fill = kClear)
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    // Reads the bytes of a PNG or JPEG file; anything else is logged.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::string& path) const;

    Color& at(int column, int row) { return pixels[static_cast<std::size_t>(row) * width + column]; }
    Color at(int column, int row) const { return pixels[static_cast<std::size_t>(row) * width + column]; }
};

}  // namespace oblin::engine
