// Loads each picture file once. Dropping a texture from the cache never takes it from those who hold it.
#pragma once

#include <string_view>

#include "base/StringMap.h"
#include "engine/draw/Texture.h"

namespace oblin::engine {

class TextureCache {
public:
    // Also sets the heap up for the large blocks of decoded pictures.
    TextureCache();
    static TextureCache& instance();

    // A PNG or JPEG file. One that is absent or broken is reported and gives null.
    TexturePtr load(std::string_view file);
    // An atlas from memory, kept under `path`: colour from a picture file's bytes, alpha from a plane of its own.
    TexturePtr loadAtlas(std::string_view path, std::string_view colorFile, std::string_view alphaPlane);
    TexturePtr find(std::string_view file) const;

    // Of the files loaded from now on. Pictures without alpha always keep their full colour.
    void setDefaultFormat(TextureFormat format) { defaultFormat_ = format; }
    TextureFormat defaultFormat() const { return defaultFormat_; }

    void remove(std::string_view file);
    void removeUnused();
    void purge() { textures_.clear(); }

    std::size_t count() const { return textures_.size(); }
    std::size_t byteCount() const;
    void logContents() const;

private:
    TexturePtr keep(std::string_view file, TexturePtr texture);

    StringMap<TexturePtr> textures_;  // by resolved path
    TextureFormat defaultFormat_ = TextureFormat::Rgba8888;
};

inline TextureCache& textures() {
    return TextureCache::instance();
}

}  // namespace oblin::engine
