// The actions that change one property of their node, and the instant ones.
#include <array>
#include <optional>

#include "engine/action/Actions.h"

namespace oblin::engine::act {
namespace {

// An absolute goal is the final value itself; a relative one is a change applied to whatever the
// node has when the action starts.
enum class Aim { Absolute, Relative };

template <class Value>
Value between(Value from, Value to, float progress) {
    // The end is returned as it is, because from + (to - from) can miss it by a rounding error.
    return progress == 1 ? to : from + (to - from) * progress;
}

// Along a straight line, or along a cubic curve when it has control points.
class Move : public IntervalAction<Move> {
public:
    using Controls = std::optional<std::array<Vec2, 2>>;

    // The goal and both control points are read the same way: as positions when absolute, as
    // offsets from the start when relative.
    Move(double duration, Aim aim, Vec2 goal, Controls controls = {})
        : IntervalAction(duration), aim_(aim), goal_(goal), controls_(controls) {}

    ActionPtr reversed() const override {
        // An absolute move does not know where it will start, so it has no way back of its own to
        // offer.
        if (aim_ == Aim::Absolute) return Action::reversed();
        // Seen from the far end, the control points swap places and are measured from the goal.
        // Controls (0, 10) and (10, 10) with goal (10, 0) become (0, 10) and (-10, 10) with goal
        // (-10, 0).
        const Controls back = controls_ ? Controls{{(*controls_)[1] - goal_, (*controls_)[0] - goal_}} : Controls{};
        return std::make_shared<Move>(duration(), aim_, -goal_, back);
    }

private:
    void onStart() override {
        // A run begins with fresh values, so a repeated relative move carries on from where the
        // last round ended.
        start_ = last_ = target().position();
        drift_ = {};
    }

    void update(float progress) override {
        // Whatever moved the node since the last update is kept and added to the path. If this
        // move left x at 50 and it is now 60, drift grows by 10 and the rest of the path is
        // shifted by 10. Two moves running at once therefore add up.
        drift_ += target().position() - last_;
        target().setPosition(pointAt(progress) + drift_);
        last_ = target().position();
    }

    Vec2 pointAt(float t) const {
        const Vec2 origin = aim_ == Aim::Relative ? start_ : Vec2{};
        const Vec2 end = origin + goal_;
        if (!controls_ || t == 1) return between(start_, end, t);
        const float u = 1 - t;
        // The four weights sum to 1; halfway they are 1/8, 3/8, 3/8 and 1/8. The curve touches
        // only its two ends and is merely pulled towards the control points.
        return start_ * (u * u * u) + (origin + (*controls_)[0]) * (3 * u * u * t) +
               (origin + (*controls_)[1]) * (3 * u * t * t) + end * (t * t * t);
    }

    Aim aim_;
    Vec2 goal_;
    Controls controls_;
    Vec2 start_;
    Vec2 last_;
    Vec2 drift_;  // what others have moved the node by meanwhile
};

// A property says how to read, write, combine and undo one value of a node.
struct Scale {
    using Value = Vec2;
    static Vec2 get(const Node& node) { return {node.scaleX(), node.scaleY()}; }
    static void set(Node& node, Vec2 scale) { node.setScale(scale.x, scale.y); }
    static Vec2 combined(Vec2 scale, Vec2 factor) { return {scale.x * factor.x, scale.y * factor.y}; }
    static Vec2 undone(Vec2 factor) { return {1 / factor.x, 1 / factor.y}; }
};

// Shared by the properties whose relative change is a sum, undone by its negative.
struct Additive {
    using Value = float;
    static float combined(float value, float change) { return value + change; }
    static float undone(float change) { return -change; }
};

struct Rotation : Additive {
    // Whole turns are dropped, so that a repeated turn to 360 keeps turning.
    static float get(const Node& node) { return std::fmod(node.rotation(), 360.f); }
    static void set(Node& node, float degrees) { node.setRotation(degrees); }
};

struct Opacity : Additive {
    static float get(const Node& node) { return node.opacity(); }
    static void set(Node& node, float value) {
        // The clamp has to come before the cast, since a float outside the range of the byte has
        // no defined conversion. fadeBy 200 from 100 aims at 300, so it reaches 255 at 0.775 of
        // its time and stays there.
        node.setOpacity(static_cast<std::uint8_t>(std::clamp(value, 0.f, 255.f)));
    }
};

// Changes one property from a start to a goal. Unlike Move it writes the computed value outright,
// so a change made by others to the same property is overwritten at the next update.
template <class Property>
class Tween : public IntervalAction<Tween<Property>> {
public:
    using Value = typename Property::Value;

    Tween(double duration, Aim aim, Value goal, std::optional<Value> fixedStart = {})
        : IntervalAction<Tween>(duration), aim_(aim), goal_(goal), fixedStart_(fixedStart) {}

    ActionPtr reversed() const override {
        // With both ends known, the way back just swaps them: fadeIn reversed is what fadeOut
        // builds. This is tested first, as such a tween needs neither the node's value nor an
        // undoing.
        if (fixedStart_) return std::make_shared<Tween>(this->duration(), aim_, *fixedStart_, goal_);
        if (aim_ == Aim::Relative) return std::make_shared<Tween>(this->duration(), aim_, Property::undone(goal_));
        return Action::reversed();
    }

private:
    void onStart() override {
        // Read when the action starts rather than when it is built, because earlier actions may
        // change the property in between.
        from_ = fixedStart_.value_or(Property::get(this->target()));
        to_ = aim_ == Aim::Relative ? Property::combined(from_, goal_) : goal_;
    }

    void update(float progress) override { Property::set(this->target(), between(from_, to_, progress)); }

    Aim aim_;
    Value goal_;
    std::optional<Value> fixedStart_;
    Value from_{};
    Value to_{};
};

// A pause without an effect, or an effect without a duration.
class Step : public IntervalAction<Step> {
public:
    Step(double duration, std::function<void(Node&)> effect) : IntervalAction(duration), effect_(std::move(effect)) {}

    // An arbitrary effect has no opposite, so a reversed sequence runs the same callback at the
    // mirrored place.
    ActionPtr reversed() const override { return copy(); }

private:
    void update(float) override {
        if (effect_) effect_(target());
    }

    std::function<void(Node&)> effect_;
};

class Reveal : public IntervalAction<Reveal> {
public:
    explicit Reveal(bool visible) : IntervalAction(0), visible_(visible) {}

    // Hiding undoes showing without regard to whether the node was visible before.
    ActionPtr reversed() const override { return std::make_shared<Reveal>(!visible_); }

private:
    void update(float) override { target().setVisible(visible_); }

    bool visible_;
};

template <class Property, class... Args>
ActionPtr tween(Args... arguments) {
    return std::make_shared<Tween<Property>>(arguments...);
}

}  // namespace

ActionPtr moveTo(float duration, Vec2 position) {
    return std::make_shared<Move>(duration, Aim::Absolute, position);
}
ActionPtr moveBy(float duration, Vec2 offset) {
    return std::make_shared<Move>(duration, Aim::Relative, offset);
}

ActionPtr bezierTo(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_shared<Move>(duration, Aim::Absolute, end, std::array{control1, control2});
}
ActionPtr bezierBy(float duration, Vec2 control1, Vec2 control2, Vec2 end) {
    return std::make_shared<Move>(duration, Aim::Relative, end, std::array{control1, control2});
}

ActionPtr scaleTo(float duration, float x, float y) {
    return tween<Scale>(duration, Aim::Absolute, Vec2{x, y});
}
ActionPtr scaleBy(float duration, float x, float y) {
    return tween<Scale>(duration, Aim::Relative, Vec2{x, y});
}

// Turns straight through the numbers, not by the shorter way: from 350 to 10 it goes back by 340
// degrees.
ActionPtr rotateTo(float duration, float degrees) {
    return tween<Rotation>(duration, Aim::Absolute, degrees);
}
ActionPtr rotateBy(float duration, float degrees) {
    return tween<Rotation>(duration, Aim::Relative, degrees);
}

ActionPtr fadeTo(float duration, int opacity) {
    return tween<Opacity>(duration, Aim::Absolute, static_cast<float>(opacity));
}
ActionPtr fadeBy(float duration, int change) {
    return tween<Opacity>(duration, Aim::Relative, static_cast<float>(change));
}
// The goal comes first, then the fixed start: the node begins at 0 whatever its opacity was.
ActionPtr fadeIn(float duration) {
    return tween<Opacity>(duration, Aim::Absolute, 255.f, 0.f);
}
ActionPtr fadeOut(float duration) {
    return tween<Opacity>(duration, Aim::Absolute, 0.f, 255.f);
}

ActionPtr delay(float duration) {
    return std::make_shared<Step>(duration, nullptr);
}

ActionPtr call(std::function<void()> callback) {
    return callWith([callback = std::move(callback)](Node&) { callback(); });
}
ActionPtr callWith(std::function<void(Node&)> callback) {
    return std::make_shared<Step>(0, std::move(callback));
}

ActionPtr show() {
    return std::make_shared<Reveal>(true);
}
ActionPtr hide() {
    return std::make_shared<Reveal>(false);
}
ActionPtr removeSelf() {
    // A pointer to a member function fits here because std::function calls it on the node it is
    // given.
    return callWith(&Node::removeFromParent);
}

}  // namespace oblin::engine::act
