/*
 * Cuts a picture into three columns and three rows and draws the nine pieces so that the middle
 * ones take up the change in size. setFrame stores the stretching part measured from the bottom
 * left, and slice turns it into quads. The quads are kept until the size or the frame changes,
 * which draw notices through slicedFor_.
 */
#include "engine/draw/NineSlice.h"

#include "engine/draw/Renderer.h"
#include "engine/draw/TextureCache.h"

namespace oblin::engine {
namespace {

struct Span {
    float start = 0;
    float length = 0;
};

struct Slice {
    Span source;
    Span target;
};

// The three slices along one axis of a picture that is `whole` long and is to be `wanted` long.
std::array<Slice, 3> slices(Span middle, float whole, float wanted) {
    // With a middle of 20 starting at 10, a picture 40 long and 100 wanted, the targets are 0 to
    // 10, 10 to 90 and 90 to 100. With 10 wanted, shrink is 0.5, both ends get 5 and the middle
    // gets nothing. `wanted` must not be negative: ends of no length then never reach the
    // division.
    const float before = middle.start;
    const float after = whole - before - middle.length;
    const float shrink = before + after > wanted ? wanted / (before + after) : 1;
    const Span stretched{before * shrink, wanted - (before + after) * shrink};
    if (stretched.length > middle.length) {
        // Stretch between texel centres, or the filter would smear the corners along the edges.
        const float inset = std::min(0.5f, middle.length * 0.49f);
        // The factor of 0.49 keeps some length in a middle thinner than a texel: 1 becomes 0.02.
        middle = {middle.start + inset, middle.length - 2 * inset};
    }
    return {{{{0, before}, {0, before * shrink}},
             {middle, stretched},
             {{whole - after, after}, {wanted - after * shrink, after * shrink}}}};
}

Rect rectOf(Span across, Span up) {
    return {across.start, up.start, across.length, up.length};
}

Rect middleThird(Size size) {
    // Rounding down keeps the cuts on whole pixels: a width of 32 gives 10, 12 and 10.
    const Vec2 cap{std::floor(size.width / 3), std::floor(size.height / 3)};
    return {cap, {size.width - 2 * cap.x, size.height - 2 * cap.y}};
}

}  // namespace

bool NineSlice::init(FramePtr frame, Size size, const Rect& middle) {
    if (!frame) return false;
    setAnchor({0.5, 0.5});
    setSize(size == Size{} ? frame->originalSize : size);
    setFrame(std::move(frame), middle);
    return true;
}

bool NineSlice::init(std::string_view file, Size size, const Rect& middle) {
    return init(SpriteFrame::create(textures().load(file)), size, middle);
}

void NineSlice::setFrame(FramePtr frame, const Rect& middle) {
    if (!frame) return;
    frame_ = std::move(frame);
    material_.texture = frame_->texture;
    const Size whole = frame_->originalSize;
    // Flips the y axis: in a picture 30 high, a middle 10 high and 5 below the top starts 15 above
    // the bottom.
    const Rect upright{{middle.x, whole.height - middle.top()}, middle.size()};
    middle_ = middle == Rect{} ? middleThird(whole) : upright.intersection({{}, whole});
    // A new frame may come without a change of size, so the old quads have to be dropped here.
    slicedFor_.reset();
}

void NineSlice::slice() {
    slicedFor_ = size();
    const Size whole = frame_->originalSize;
    const auto across = slices({middle_.x, middle_.width}, whole.width, std::max(size().width, 0.f));
    const auto up = slices({middle_.y, middle_.height}, whole.height, std::max(size().height, 0.f));
    for (std::size_t i = 0; i < quads_.size(); ++i) {
        // The remainder picks the column and the quotient the row, starting at the bottom left.
        quads_[i] = frame_->quad(rectOf(across[i % 3].source, up[i / 3].source),
                                 rectOf(across[i % 3].target, up[i / 3].target));
    }
}

void NineSlice::draw(Renderer& renderer, const Affine& world) {
    if (!frame_) return;
    if (slicedFor_ != size()) slice();
    renderer.draw(material_, quads_, world, tint().withAlpha(opacity()));
}

}  // namespace oblin::engine
