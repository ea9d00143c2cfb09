// A picture that can be drawn. It reaches the GPU when it is first drawn, and leaves it with its last owner.
#pragma once

#include <memory>
#include <optional>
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
    // The top four bits of each channel with straight alpha, the alpha taken from a plane of one byte per pixel. It
    // shares a page with other figures' pictures when it fits one, and is a 16-bit texture of its own otherwise.
    static TexturePtr fromImageAndAlpha(Image image, std::string_view alphaPlane);
    // A small picture of black ink shares a page, as the figures' shadows are; any other is a texture of its own.
    static TexturePtr sharedOrAlone(Image image, TextureFormat format);
    // A transparent texture, to be drawn or written into.
    static TexturePtr blank(int width, int height);

    // Where a picture that shares a page lies in it, in pixels; the page is drawn in its place.
    struct InPage {
        TexturePtr page;
        Rect pixels;
    };

    Texture(Image image, TextureFormat format, Alpha alpha);
    Texture(InPage place, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Size size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    TextureFormat format() const { return format_; }
    bool isPremultiplied() const { return alpha_ == Alpha::Premultiplied; }
    bool isOpaque() const { return !pending_.hasAlpha; }
    const InPage* inPage() const { return inPage_ ? &*inPage_ : nullptr; }
    std::size_t byteCount() const;

    // Replaces a region of a 32-bit texture; the patch's pixels are taken as they are.
    void write(int column, int row, const Image& patch);
    // Binds the texture, uploading it first if need be, and gives its GL name; that of its page, for one that shares.
    unsigned bind();

private:
    void upload();

    int width_;
    int height_;
    TextureFormat format_;
    Alpha alpha_;
    Image pending_;  // its pixels are dropped once uploaded
    unsigned name_ = 0;
    std::optional<InPage> inPage_;
};

}  // namespace oblin::engine
