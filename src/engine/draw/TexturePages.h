// Pictures that figures draw among each other, packed into shared textures, so that a crowd's bodies, shadows and
// badges make one batch whatever the order they must be drawn in.
#pragma once

#include <memory>

#include "engine/draw/Texture.h"

namespace oblin::engine {

class TexturePages {
public:
    // Wide enough for two of the largest sheets of figures side by side.
    static constexpr int kPageWidth = 4096;
    static constexpr int kPageHeight = 2048;

    static TexturePages& instance();

    // A texture that draws from a region of a page. The pixels are straight, as the page keeps them; null when the
    // picture is larger than a page, or the device's textures smaller. The region is free again once the texture goes.
    TexturePtr place(const Image& straight);

    // A page is kept while it holds a picture, and its regions are given again. One without any is free again in one
    // piece; one such page is kept for the pictures that come back, and any other gives its memory back.
    int pageCount() const;

private:
    struct Page;

    void letGoOfEmptyPages();

    std::vector<std::shared_ptr<Page>> pages_;
};

}  // namespace oblin::engine
