#include "engine/draw/TextureCache.h"

#include <malloc.h>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/io/Files.h"

namespace oblin::engine {
namespace {

// A decoded picture is a large block that lives only until its upload. Once the heap has freed one that it had mapped
// by itself, by default it serves the next ones from its own top, among small blocks that outlive them, and every scene
// leaves holes there. With the threshold fixed, they stay mapped alone and go back whole.
void mapPicturesAlone() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace

TextureCache::TextureCache() {
    mapPicturesAlone();
}

TextureCache& TextureCache::instance() {
    return *Singleton<TextureCache>::getInstance();
}

TexturePtr TextureCache::load(std::string_view file) {
    if (TexturePtr cached = find(file)) return cached;
    const auto bytes = files().read(file);
    auto image = bytes ? Image::decode(*bytes) : std::nullopt;
    if (!image) {
        reportMissing("picture", file);
        return nullptr;
    }
    const TextureFormat format = image->hasAlpha ? defaultFormat_ : TextureFormat::Rgba8888;
    return keep(file, Texture::sharedOrAlone(std::move(*image), format));
}

TexturePtr TextureCache::loadAtlas(std::string_view path, std::string_view colorFile, std::string_view alphaPlane) {
    if (path.empty()) return nullptr;
    if (TexturePtr cached = find(path)) return cached;
    auto image = Image::decode(colorFile);
    return image ? keep(path, Texture::fromImageAndAlpha(std::move(*image), alphaPlane)) : nullptr;
}

TexturePtr TextureCache::find(std::string_view file) const {
    const auto found = textures_.find(files().resolve(file));
    return found == textures_.end() ? nullptr : found->second;
}

TexturePtr TextureCache::keep(std::string_view file, TexturePtr texture) {
    if (texture) textures_.emplace(files().resolve(file), texture);
    return texture;
}

void TextureCache::remove(std::string_view file) {
    textures_.erase(files().resolve(file));
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::size_t TextureCache::byteCount() const {
    std::size_t total = 0;
    for (const auto& [path, texture] : textures_) total += texture->byteCount();
    return total;
}

void TextureCache::logContents() const {
    for (const auto& [path, texture] : textures_) {
        logDebug("{}: {} x {}, {} KB, {} users", path, texture->width(), texture->height(), texture->byteCount() / 1024,
                 texture.use_count() - 1);
    }
    logDebug("{} textures, {} KB", count(), byteCount() / 1024);
}

}  // namespace oblin::engine
