#include "engine/draw/DrawActions.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/Log.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Sprite.h"

namespace oblin::engine {
namespace {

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
    explicit Animate(AnimationPtr animation) : ActionOn(animation->duration()), animation_(std::move(animation)) {}

    ActionPtr reversed() const override {
        return act::animate({animation_->frames.rbegin(), animation_->frames.rend()}, animation_->delay);
    }

private:
    void apply(Sprite& sprite, float progress) override {
        const auto& frames = animation_->frames;
        if (frames.empty()) return;
        // A step that ends just on a frame's start shows that frame, however the sum of steps was rounded.
        constexpr float kSlack = 1e-3f;
        const float count = static_cast<float>(frames.size());
        const FramePtr& frame = frames[static_cast<std::size_t>(std::clamp(progress * count + kSlack, 0.f, count - 1))];
        if (frame && frame != sprite.frame()) sprite.setFrame(frame);
    }

    AnimationPtr animation_;
};

class Progress : public ActionOn<Progress, ProgressTimer> {
public:
    Progress(float duration, std::optional<float> from, float to) : ActionOn(duration), from_(from), to_(to) {}

    ActionPtr reversed() const override {
        return from_ ? act::progressFromTo(static_cast<float>(duration()), to_, *from_) : Action::reversed();
    }

private:
    void begin(ProgressTimer& timer) override { start_ = from_.value_or(timer.percentage()); }
    void apply(ProgressTimer& timer, float progress) override { timer.setPercentage(std::lerp(start_, to_, progress)); }

    std::optional<float> from_;
    float to_;
    float start_ = 0;
};

}  // namespace

ActionPtr act::animate(AnimationPtr animation) {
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

}  // namespace oblin::engine
