#include "engine/draw/Texture.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "base/Log.h"
#include "engine/draw/TexturePages.h"

namespace oblin::engine {
namespace {

bool fitsDevice(int width, int height) {
    GLint limit = 4096;  // stands while there is no context to ask
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (std::min(width, height) > 0 && std::max(width, height) <= limit) return true;
    logError("no texture can be {} x {}", width, height);
    return false;
}

void premultiply(Image& image) {
    for (Color& pixel : image.pixels) pixel = premultiplied(pixel);
}

// The top four bits of each channel, for the flat colours of an animation's atlas, on which dithering would show.
std::vector<std::uint16_t> truncated4444(const Image& image) {
    std::vector<std::uint16_t> packed(image.pixels.size());
    std::ranges::transform(image.pixels, packed.begin(), [](Color in) {
        return static_cast<std::uint16_t>(in.r >> 4 << 12 | in.g >> 4 << 8 | in.b >> 4 << 4 | in.a >> 4);
    });
    return packed;
}

// Dithered, as sixteen levels would break every gradient into coloured bands. The channels of a pixel share their
// threshold, so a premultiplied colour never outgrows its alpha.
std::vector<std::uint16_t> dithered4444(const Image& image) {
    constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    std::vector<std::uint16_t> packed(image.pixels.size());
    const Color* in = image.pixels.data();
    std::uint16_t* out = packed.data();
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column, ++in) {
            const int threshold = kBayer[row % 4][column % 4];
            *out++ = static_cast<std::uint16_t>((in->r + threshold) / 17 << 12 | (in->g + threshold) / 17 << 8 |
                                                (in->b + threshold) / 17 << 4 | (in->a + threshold) / 17);
        }
    }
    return packed;
}

// What a 16-bit texture keeps of a picture, with eight bits a channel.
Image fourBitsOfEachChannel(Image image) {
    for (Color& pixel : image.pixels) {
        const auto kept = [](std::uint8_t channel) { return static_cast<std::uint8_t>((channel >> 4) * 17); };
        pixel = {kept(pixel.r), kept(pixel.g), kept(pixel.b), kept(pixel.a)};
    }
    return image;
}

// What a dithered 16-bit texture keeps of a premultiplied picture, with eight bits a channel.
Image ditheredBitsOfEachChannel(Image image) {
    const std::vector<std::uint16_t> packed = dithered4444(image);
    for (std::size_t i = 0; i < packed.size(); ++i) {
        const auto kept = [&](int shift) { return static_cast<std::uint8_t>((packed[i] >> shift & 0xF) * 17); };
        image.pixels[i] = {kept(12), kept(8), kept(4), kept(0)};
    }
    return image;
}

// Larger ones are backgrounds and panels, which are drawn alone anyway.
constexpr int kLargestShared = 128;

}  // namespace

TexturePtr Texture::fromImage(Image image, TextureFormat format) {
    if (!fitsDevice(image.width, image.height)) return nullptr;
    return std::make_shared<Texture>(std::move(image), format, Alpha::Premultiplied);
}

TexturePtr Texture::fromImageAndAlpha(Image image, std::string_view alphaPlane) {
    if (!fitsDevice(image.width, image.height)) return nullptr;
    if (alphaPlane.size() < image.pixels.size()) {
        logError("alpha plane of {} bytes is too short for {} x {}", alphaPlane.size(), image.width, image.height);
        return nullptr;
    }
    logDebug("merging an alpha plane into a {} x {} atlas", image.width, image.height);
    const char* alpha = alphaPlane.data();
    for (Color& pixel : image.pixels) pixel.a = static_cast<std::uint8_t>(*alpha++);
    image.hasAlpha = true;
    logDebug("alpha plane merged");
    if (TexturePtr shared = TexturePages::instance().place(fourBitsOfEachChannel(image))) return shared;
    return std::make_shared<Texture>(std::move(image), TextureFormat::Rgba4444, Alpha::Straight);
}

TexturePtr Texture::sharedOrAlone(Image image, TextureFormat format) {
    // A page keeps straight alpha, which blends colours a rounding step away from premultiplied alpha; black ink, such
    // as a shadow's, blends alike either way.
    const bool blackInk =
        std::ranges::all_of(image.pixels, [](Color pixel) { return !pixel.r && !pixel.g && !pixel.b; });
    const bool small = image.width <= kLargestShared && image.height <= kLargestShared;
    if (image.hasAlpha && blackInk && small) {
        // Black stays black premultiplied, so the page may keep what the texture of its own would have kept.
        const Image kept = format == TextureFormat::Rgba4444 ? ditheredBitsOfEachChannel(image) : image;
        if (TexturePtr shared = TexturePages::instance().place(kept)) return shared;
    }
    return fromImage(std::move(image), format);
}

TexturePtr Texture::blank(int width, int height) {
    return fitsDevice(width, height) ? fromImage(Image(width, height)) : nullptr;
}

Texture::Texture(Image image, TextureFormat format, Alpha alpha)
    : width_(image.width), height_(image.height), format_(format), alpha_(alpha), pending_(std::move(image)) {}

Texture::Texture(InPage place, int width, int height)
    : width_(width),
      height_(height),
      format_(TextureFormat::Rgba8888),
      alpha_(Alpha::Straight),
      inPage_(std::move(place)) {}

Texture::~Texture() {
    if (name_ != 0) glDeleteTextures(1, &name_);
}

std::size_t Texture::byteCount() const {
    return static_cast<std::size_t>(width_) * height_ * (format_ == TextureFormat::Rgba4444 ? 2 : 4);
}

void Texture::write(int column, int row, const Image& patch) {
    if (!check(!inPage_, "a picture that shares a page is written into")) return;
    bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, column, row, patch.width, patch.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    patch.pixels.data());
}

unsigned Texture::bind() {
    if (inPage_) return inPage_->page->bind();
    const bool isNew = name_ == 0;
    if (isNew) glGenTextures(1, &name_);
    glBindTexture(GL_TEXTURE_2D, name_);
    if (isNew) upload();
    return name_;
}

void Texture::upload() {
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    if (isPremultiplied() && !isOpaque()) premultiply(pending_);
    const auto send = [this](GLenum type, const auto& pixels) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, sizeof(pixels[0]));  // 16-bit rows of odd width are not padded
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, type, pixels.data());
    };
    if (format_ == TextureFormat::Rgba4444) {
        send(GL_UNSIGNED_SHORT_4_4_4_4, isPremultiplied() ? dithered4444(pending_) : truncated4444(pending_));
    } else {
        send(GL_UNSIGNED_BYTE, pending_.pixels);
    }
    pending_.pixels = std::vector<Color>();
}

}  // namespace oblin::engine
