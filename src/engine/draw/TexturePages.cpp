#include "engine/draw/TexturePages.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

#include "base/Singleton.h"

namespace oblin::engine {
namespace {

// Each picture is framed by a copy of its edges, so that filtering at its border reads what a texture of its own would.
// One as wide or as high as a page needs no frame that way: the page's own edge does the same.
struct Frame {
    int x;
    int y;
};

Frame frameFor(const Image& image) {
    return {image.width + 2 <= TexturePages::kPageWidth ? 1 : 0, image.height + 2 <= TexturePages::kPageHeight ? 1 : 0};
}

Image framed(const Image& image, Frame frame) {
    Image out(image.width + 2 * frame.x, image.height + 2 * frame.y);
    for (int row = 0; row < out.height; ++row) {
        const int from = std::clamp(row - frame.y, 0, image.height - 1);
        for (int column = 0; column < out.width; ++column) {
            out.at(column, row) = image.at(std::clamp(column - frame.x, 0, image.width - 1), from);
        }
    }
    return out;
}

// A device whose textures are smaller than a page draws every picture from a texture of its own.
bool deviceTakesAPage() {
    GLint largest = TexturePages::kPageWidth;  // stands while there is no context to ask
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    return largest >= TexturePages::kPageWidth;
}

}  // namespace

// Each picture goes where its top would be lowest on the skyline of those placed before; a picture that fits into the
// region of one that has gone takes that instead.
struct TexturePages::Page {
    struct Segment {
        int x;
        int y;  // the first free row above it
        int width;
    };

    TexturePtr texture;
    int pictures = 0;
    std::vector<Rect> freed;
    std::vector<Segment> skyline{{0, 0, kPageWidth}};

    // Regions that went are never joined, so pictures of other sizes after them would fill page after page.
    void give(const Rect& slot) {
        if (--pictures > 0) return freed.push_back(slot);
        freed.clear();
        skyline = {{0, 0, kPageWidth}};
    }

    std::optional<Rect> take(int width, int height) {
        // The smallest that fits, so that a large picture that comes back still finds its place.
        const auto fits = [&](const Rect& slot) { return slot.width >= width && slot.height >= height; };
        const auto area = [](const Rect& slot) { return slot.width * slot.height; };
        auto reused = freed.end();
        for (auto each = freed.begin(); each != freed.end(); ++each) {
            if (fits(*each) && (reused == freed.end() || area(*each) < area(*reused))) reused = each;
        }
        if (reused != freed.end()) {
            const Rect slot = *reused;
            freed.erase(reused);
            return slot;
        }
        std::optional<Segment> best;
        for (std::size_t first = 0; first < skyline.size(); ++first) {
            const int x = skyline[first].x;
            if (x + width > kPageWidth) break;
            int y = 0;
            for (std::size_t each = first; each < skyline.size() && skyline[each].x < x + width; ++each)
                y = std::max(y, skyline[each].y);
            if (y + height <= kPageHeight && (!best || y < best->y)) best = Segment{x, y, width};
        }
        if (!best) return std::nullopt;
        raise(*best, height);
        return Rect{static_cast<float>(best->x), static_cast<float>(best->y), static_cast<float>(width),
                    static_cast<float>(height)};
    }

    // The skyline over [x, x + width) comes to lie at y + height.
    void raise(const Segment& placed, int height) {
        const int right = placed.x + placed.width;
        std::vector<Segment> next;
        for (const Segment& each : skyline) {
            const int end = each.x + each.width;
            if (end <= placed.x || each.x >= right) {
                next.push_back(each);
                continue;
            }
            if (each.x < placed.x) next.push_back({each.x, each.y, placed.x - each.x});
            if (next.empty() || next.back().x + next.back().width <= placed.x)
                next.push_back({placed.x, placed.y + height, placed.width});
            if (end > right) next.push_back({right, each.y, end - right});
        }
        skyline = std::move(next);
    }
};

TexturePages& TexturePages::instance() {
    return *Singleton<TexturePages>::getInstance();
}

TexturePtr TexturePages::place(const Image& straight) {
    const Frame frame = frameFor(straight);
    const Image patch = framed(straight, frame);
    if (patch.width > kPageWidth || patch.height > kPageHeight || !deviceTakesAPage()) return nullptr;

    std::shared_ptr<Page> page;
    std::optional<Rect> slot;
    for (const auto& each : pages_) {
        if ((slot = each->take(patch.width, patch.height))) {
            page = each;
            break;
        }
    }
    TexturePtr pageTexture = page ? page->texture : nullptr;
    if (!page) {
        page = pages_.emplace_back(std::make_shared<Page>());
        pageTexture = std::make_shared<Texture>(Image(kPageWidth, kPageHeight), TextureFormat::Rgba8888,
                                                Texture::Alpha::Straight);
        page->texture = pageTexture;
        slot = page->take(patch.width, patch.height);
    }
    pageTexture->write(static_cast<int>(slot->x), static_cast<int>(slot->y), patch);
    ++page->pictures;

    const Rect inner{slot->x + static_cast<float>(frame.x), slot->y + static_cast<float>(frame.y),
                     static_cast<float>(straight.width), static_cast<float>(straight.height)};
    auto* picture = new Texture(Texture::InPage{pageTexture, inner}, straight.width, straight.height);
    return {picture, [page = std::weak_ptr(page), slot = *slot](Texture* gone) {
                delete gone;
                if (const std::shared_ptr<Page> from = page.lock()) from->give(slot);
                TexturePages::instance().letGoOfEmptyPages();
            }};
}

void TexturePages::letGoOfEmptyPages() {
    bool oneKept = false;
    std::erase_if(
        pages_, [&](const std::shared_ptr<Page>& page) { return page->pictures == 0 && std::exchange(oneKept, true); });
}

int TexturePages::pageCount() const {
    return static_cast<int>(pages_.size());
}

}  // namespace oblin::engine
