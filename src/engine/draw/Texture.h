// A picture that can be drawn. It reaches the GPU when it is first drawn, and leaves it with its last owner.
#pragma once

#include <memory>
#include <string_view>

#include "base/Geometry.h"
#include "engine/draw/Image.h"

namespace oblin::engine {

enum class TextureFormat { Rgba8888, Rgba4444 };

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
public:
    enum class Alpha { Premultiplied, Straight };

    // The factories log and give null for a picture that is empty or too large for the device.
    static TexturePtr fromImage(Image image, TextureFormat format = TextureFormat::Rgba8888);
    // A 16-bit texture with straight alpha, taken from a plane of one byte per pixel.
    static TexturePtr fromImageAndAlpha(Image image, std::string_view alphaPlane);
    // A transparent texture, to be drawn or written into.
    static TexturePtr blank(int width, int height);

    Texture(Image image, TextureFormat format, Alpha alpha);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    TextureFormat format() const { return format_; }
    bool isPremultiplied() const { return alpha_ == Alpha::Premultiplied; }
    bool isOpaque() const { return !pending_.hasAlpha; }
    std::size_t byteCount() const;

    // Replaces a region of a 32-bit texture; the patch's pixels are taken as they are.
    void write(int column, int row, const Image& patch);
    // Binds the texture, uploading it first if need be, and gives its GL name.
    unsigned bind();

private:
    void upload();

    int width_;
    int height_;
    TextureFormat format_;
    Alpha alpha_;
    Image pending_;  // its pixels are dropped once uploaded
    unsigned name_ = 0;
};

}  // namespace oblin::engine
