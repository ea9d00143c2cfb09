/*
 * Turns PNG or JPEG bytes into rows of RGBA pixels and writes such pixels out as PNG. Both
 * directions go through viewOf, which lets SDL work directly on the image's own memory.
 */
#include "engine/draw/Image.h"

#include <SDL_image.h>

#include <memory>

#include "base/Log.h"

namespace oblin::engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = sizeof(Color);

Surface load(std::string_view bytes) {
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream{
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
    // The stream is null for empty input, and the format checks put its position back, so the
    // loader starts at the first byte.
    if (stream && IMG_isPNG(stream.get())) return {IMG_LoadPNG_RW(stream.get()), SDL_FreeSurface};
    if (stream && IMG_isJPG(stream.get())) return {IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface};
    SDL_SetError("neither PNG nor JPEG");
    return {nullptr, SDL_FreeSurface};
}

// A surface over the image's own pixels.
Surface viewOf(const Image& image) {
    // SDL neither copies nor frees these pixels, so the image must outlive the surface and keep
    // its vector unchanged meanwhile.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(image.pixels.data()), image.width, image.height,
                                               kPixelBytes * 8, image.width * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

std::optional<Image> Image::decode(std::string_view bytes) {
    const Surface source = load(bytes);
    if (!source) {
        logError("picture does not decode: {}", SDL_GetError());
        return std::nullopt;
    }
    Image image(source->w, source->h);
    // A palette counts as alpha without a look at its entries, so the flag may be true for an
    // opaque picture.
    image.hasAlpha = source->format->Amask != 0 || source->format->palette || SDL_HasColorKey(source.get());
    // Blending would mix the source with the clear pixels underneath; without it colour and alpha
    // are copied as they are.
    SDL_SetSurfaceBlendMode(source.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(source.get(), nullptr, viewOf(image).get(), nullptr) != 0) {
        logError("picture does not convert: {}", SDL_GetError());
        return std::nullopt;
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = viewOf(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace oblin::engine
