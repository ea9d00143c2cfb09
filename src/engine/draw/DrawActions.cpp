/*
 * Actions that play sprite frames, move a progress timer or dissolve a colour layer in tiles. The
 * functions at the end build them; once started, each finds its node through ActionOn and derives
 * what to show from the progress alone, so steps of any length work.
 */
#include "engine/draw/DrawActions.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>

#include "base/Log.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"

namespace oblin::engine {
namespace {

// Gives an action its target as the type it needs. On a node of another kind the cast yields null,
// and the action runs its time without effect.
template <class Self, class Target>
class ActionOn : public IntervalAction<Self> {
public:
    using IntervalAction<Self>::IntervalAction;

private:
    virtual void begin(Target&) {}
    virtual void apply(Target& node, float progress) = 0;

    void onStart() final {
        node_ = dynamic_cast<Target*>(&this->target());
        if (check(node_, "an action runs on the wrong kind of node")) begin(*node_);
    }
    void update(float progress) final {
        if (node_) apply(*node_, progress);
    }

    Target* node_ = nullptr;
};

class Animate : public ActionOn<Animate, Sprite> {
public:
    // The base is initialised first, so the duration is read before the pointer is moved away. The
    // pointer must not be null, which act::animate() sees to.
    explicit Animate(AnimationPtr animation) : ActionOn(animation->duration()), animation_(std::move(animation)) {}

    ActionPtr reversed() const override {
        return act::animate({animation_->frames.rbegin(), animation_->frames.rend()}, animation_->delay);
    }

private:
    void apply(Sprite& sprite, float progress) override {
        const auto& frames = animation_->frames;
        // Without frames the upper limit below would be -1, less than the lower one.
        if (frames.empty()) return;
        // A step that ends just on a frame's start shows that frame, however the sum of steps was rounded.
        constexpr float kSlack = 1e-3f;
        const float count = static_cast<float>(frames.size());
        // Of 4 frames, progress 0.5 shows index 2. Progress 1 would give 4 and is held at 3.
        const FramePtr& frame = frames[static_cast<std::size_t>(std::clamp(progress * count + kSlack, 0.f, count - 1))];
        if (frame && frame != sprite.frame()) sprite.setFrame(frame);
    }

    AnimationPtr animation_;
};

class Progress : public ActionOn<Progress, ProgressTimer> {
public:
    Progress(float duration, std::optional<float> from, float to) : ActionOn(duration), from_(from), to_(to) {}

    ActionPtr reversed() const override {
        // Without a given start there is nothing to run back to, so the base class answers.
        return from_ ? act::progressFromTo(static_cast<float>(duration()), to_, *from_) : Action::reversed();
    }

private:
    // A start left open is read when the action begins, not when it is made.
    void begin(ProgressTimer& timer) override { start_ = from_.value_or(timer.percentage()); }
    void apply(ProgressTimer& timer, float progress) override { timer.setPercentage(std::lerp(start_, to_, progress)); }

    std::optional<float> from_;
    float to_;
    float start_ = 0;
};

class TileEffect : public ActionOn<TileEffect, ColorLayer> {
public:
    // How much of a tile is left, from 1 down to 0; a value beyond these counts as the nearer one.
    using Share = std::function<float(int column, int row, float progress)>;

    TileEffect(float duration, int columns, int rows, Share share)
        : ActionOn(duration), columns_(columns), rows_(rows), share_(std::move(share)) {}

private:
    // No list rather than an empty one: the layer is whole until the first step.
    void begin(ColorLayer& layer) override { layer.setTiles({}); }

    void apply(ColorLayer& layer, float progress) override {
        // Neighbours compute their common edge alike, so no crack opens between whole tiles.
        const auto gridPoint = [&](int column, int row) {
            return Vec2{layer.width() * column / columns_, layer.height() * row / rows_};
        };
        std::vector<Quad> tiles;
        for (int row = 0; row < rows_; ++row) {
            for (int column = 0; column < columns_; ++column) {
                // Above 1 the margin would turn negative and tiles would grow into each other.
                const float share = std::min(share_(column, row, progress), 1.f);
                if (share <= 0) continue;
                // The share is of a tile's sides, not its area: at 0.5 a tile 100 wide loses 25 at
                // each side.
                const Vec2 margin = gridPoint(1, 1) * ((1 - share) / 2);
                const Vec2 low = gridPoint(column, row) + margin;
                const Vec2 high = gridPoint(column + 1, row + 1) - margin;
                tiles.push_back({{{low}, {{high.x, low.y}}, {{low.x, high.y}}, {high}}});
            }
        }
        layer.setTiles(std::move(tiles));
    }

    int columns_;
    int rows_;
    Share share_;
};

}  // namespace

ActionPtr act::animate(AnimationPtr animation) {
    // A null animation becomes an empty one, which lasts no time and changes no frame.
    return std::make_shared<Animate>(animation ? std::move(animation) : std::make_shared<const Animation>());
}

ActionPtr act::animate(std::vector<FramePtr> frames, float delay) {
    return animate(std::make_shared<const Animation>(Animation{std::move(frames), delay}));
}

ActionPtr act::progressTo(float duration, float percentage) {
    return std::make_shared<Progress>(duration, std::nullopt, percentage);
}

ActionPtr act::progressFromTo(float duration, float from, float to) {
    return std::make_shared<Progress>(duration, from, to);
}

ActionPtr act::turnOffTiles(float duration, int columns, int rows, unsigned seed) {
    std::vector<float> turns(static_cast<std::size_t>(std::max(columns, 0) * std::max(rows, 0)));
    // Each tile gets its own turn from 1 to their number, then the seed decides the order.
    std::iota(turns.begin(), turns.end(), 1.f);
    std::ranges::shuffle(turns, std::minstd_rand(seed));
    return std::make_shared<TileEffect>(duration, columns, rows, [=](int column, int row, float progress) {
        // Of 4 tiles, progress 0.5 leaves those with turns 3 and 4. At 1 even the last turn is not
        // greater, so none is left.
        return turns[row * columns + column] > progress * static_cast<float>(turns.size()) ? 1.f : 0.f;
    });
}

ActionPtr act::shrinkTiles(float duration, int columns, int rows) {
    // Measured in diagonals of the grid, of which the wave is a third wide.
    const auto last = static_cast<float>(columns + rows - 2);
    // At least 1, so the division below holds for a single tile too.
    const float wave = std::ceil((last + 1) / 3);
    return std::make_shared<TileEffect>(duration, columns, rows, [=](int column, int row, float progress) {
        // The wave starts at the corner of column 0 and row 0. For 8 by 6 tiles the last diagonal
        // is 12 and the wave 5: at progress 0.5 diagonal 3 is gone, 4 has a share of 0.1, 8 has
        // 0.9 and 9 is whole. Adding the wave to the way lets the last diagonal reach 0 just at
        // the end.
        return (static_cast<float>(column + row) + wave - progress * (last + wave)) / wave;
    });
}

}  // namespace oblin::engine
