// The actions that are made of other actions.
#include <limits>
#include <numbers>
#include <ranges>

#include "engine/action/Actions.h"

namespace oblin::engine {
namespace {

using Parts = std::vector<ActionPtr>;

// A part keeps the state of its run, so one that is held elsewhere too is copied.
ActionPtr exclusive(ActionPtr action) {
    // A missing action becomes an instant pause, so the wrappers built on this need not test their
    // inner action for null.
    if (!action) return act::delay(0);
    return action.use_count() > 1 ? action->copy() : action;
}

// The parts of a braced list are still held by that list, so they are always copied.
Parts converted(const Parts& parts, ActionPtr (Action::*convert)() const = &Action::copy) {
    // Null entries are dropped here, which is why the composites dereference their parts
    // unchecked. The result may be shorter than the input, or empty.
    Parts result;
    result.reserve(parts.size());
    for (const ActionPtr& part : parts) {
        if (part) result.push_back(std::invoke(convert, *part));
    }
    return result;
}

// Sums of step lengths and a progress multiplied back into seconds both carry rounding errors.
// Without the slack a step could miss its end by a hair and stay unfinished for another frame.
bool hasPassed(double moment, double now) {
    return now + kTimeSlack >= moment;
}

class Composite : public Action {
public:
    using Action::Action;

protected:
    // Turns a share of the whole into seconds, so subclasses only deal with time: progress 0.25 of
    // a 4 second action becomes seek(1).
    void update(float progress) override { seek(progress * duration()); }
};

// Runs its steps one after another. A step is started only when its turn comes, so it reads the
// node as the steps before it have left it.
class Sequence : public Composite {
public:
    // The base is initialised before steps_, so the total is summed before the list is moved from.
    explicit Sequence(Parts steps) : Composite(total(steps)), steps_(std::move(steps)) {}

    ActionPtr copy() const override { return std::make_shared<Sequence>(converted(steps_)); }
    ActionPtr reversed() const override {
        // Both the steps and their order are turned round: A then B becomes B reversed, then A
        // reversed.
        Parts steps = converted(steps_, &Action::reversed);
        std::ranges::reverse(steps);
        return std::make_shared<Sequence>(std::move(steps));
    }

private:
    static double total(const Parts& steps) {
        double sum = 0;
        for (const ActionPtr& step : steps) sum += step->duration();
        return sum;
    }

    void onStart() override {
        current_ = 0;
        stepStart_ = 0;
        stepStarted_ = false;
    }

    // Catches up with the given time, finishing as many steps as fit. With steps of 1 and 2
    // seconds, seek(1.5) takes the first to its end at 1, moves stepStart_ to 1 and puts the
    // second at 0.5.
    void seek(double seconds) override {
        const unsigned run = currentRun();
        while (current_ < steps_.size()) {
            Action& step = *steps_[current_];
            // An orphaned sequence still carries out instant steps, but halts at the first one
            // that takes time.
            if (isOrphaned() && step.duration() > 0) return;
            if (!std::exchange(stepStarted_, true)) startPart(step);
            if (!hasPassed(stepStart_ + step.duration(), seconds)) return seekPart(step, seconds - stepStart_);
            // A passed step is put exactly at its end, however far the frame overshot it, so its
            // final value is reached.
            seekPart(step, step.duration());
            // The step may have run a callback that affected this very action, so the run noted at
            // the top is checked before the counters are advanced.
            if (!mayGoOn(run)) return;
            stepStart_ += step.duration();
            stepStarted_ = false;
            ++current_;
        }
    }

    Parts steps_;
    std::size_t current_ = 0;
    double stepStart_ = 0;
    bool stepStarted_ = false;
};

// Starts its parts together and lasts as long as the longest; with no parts it lasts 0 seconds.
class Parallel : public Composite {
public:
    explicit Parallel(Parts parts) : Composite(longest(parts)), parts_(std::move(parts)) {}

    ActionPtr copy() const override { return std::make_shared<Parallel>(converted(parts_)); }
    ActionPtr reversed() const override { return std::make_shared<Parallel>(converted(parts_, &Action::reversed)); }

private:
    static double longest(const Parts& parts) {
        double most = 0;
        for (const ActionPtr& part : parts) most = std::max(most, part->duration());
        return most;
    }

    void onStart() override {
        finished_.assign(parts_.size(), false);
        for (const ActionPtr& part : parts_) startPart(*part);
    }

    void seek(double seconds) override {
        const unsigned run = currentRun();
        for (std::size_t i = 0; i < parts_.size() && mayGoOn(run) && !isOrphaned(); ++i) {
            if (finished_[i]) continue;
            // The flag is set before the part runs, and a finished part is not touched again. With
            // parts of 1 and 3 seconds, seek(2) puts the first at 1 for the last time and the
            // second at 2.
            finished_[i] = hasPassed(parts_[i]->duration(), seconds);
            seekPart(*parts_[i], finished_[i] ? parts_[i]->duration() : seconds);
        }
    }

    Parts parts_;
    std::vector<bool> finished_;
};

// Starts the same inner action afresh for each round, so a relative change adds up from round to
// round. The count is a double so that it can hold infinity.
class Repeat : public Composite {
public:
    static constexpr double kEndless = std::numeric_limits<double>::infinity();

    // Endless is handled apart because an instant inner action would give 0 times infinity, which
    // is not a number.
    Repeat(ActionPtr inner, double times)
        : Composite(times == kEndless ? kEndless : inner->duration() * times),
          inner_(std::move(inner)),
          times_(times) {}

    ActionPtr copy() const override { return std::make_shared<Repeat>(inner_->copy(), times_); }
    ActionPtr reversed() const override { return std::make_shared<Repeat>(inner_->reversed(), times_); }

private:
    void onStart() override {
        rounds_ = 0;
        roundStart_ = 0;
        roundStarted_ = false;
    }

    void seek(double seconds) override {
        const unsigned run = currentRun();
        const double length = inner_->duration();
        // Several rounds may fit into one call. With an inner length of 2 and three rounds,
        // seek(5) completes two and puts the third at 1.
        while (rounds_ < times_ && !isOrphaned()) {
            if (!std::exchange(roundStarted_, true)) startPart(*inner_);
            if (!hasPassed(roundStart_ + length, seconds)) return seekPart(*inner_, seconds - roundStart_);
            seekPart(*inner_, length);
            if (!mayGoOn(run)) return;
            ++rounds_;
            roundStart_ += length;
            roundStarted_ = false;
            // An endless loop of something instant gets one round a frame.
            if (times_ == kEndless && length < kTimeSlack) return;
        }
    }

    ActionPtr inner_;
    double times_;
    double rounds_ = 0;
    double roundStart_ = 0;
    bool roundStarted_ = false;
};

class Ease : public Action {
public:
    using Curve = std::function<float(float)>;

    // inner must not be null, as its duration is read at once; `eased` sees to that through
    // `exclusive`.
    Ease(ActionPtr inner, Curve curve)
        : Action(inner->duration()), inner_(std::move(inner)), curve_(std::move(curve)) {}

    ActionPtr copy() const override { return std::make_shared<Ease>(inner_->copy(), curve_); }
    ActionPtr reversed() const override {
        // Mirrors the curve in both directions, so the way back passes the same places. For t
        // squared, 0.25 gives 1 - 0.75 * 0.75 = 0.4375, the counterpart of 0.5625 at 0.75 on the
        // way there.
        return std::make_shared<Ease>(inner_->reversed(), [curve = curve_](float t) { return 1 - curve(1 - t); });
    }

private:
    void onStart() override { startPart(*inner_); }
    void update(float progress) override {
        // The ends are pinned, as not every curve meets them: exponentialIn gives 1/1024 at 0, and
        // elasticOut is slightly off at 1.
        updatePart(*inner_, progress >= 1 ? 1 : progress <= 0 ? 0 : curve_(progress));
    }

    ActionPtr inner_;
    Curve curve_;
};

ActionPtr eased(ActionPtr action, Ease::Curve curve) {
    return std::make_shared<Ease>(exclusive(std::move(action)), std::move(curve));
}

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

// duration() stays that of the inner action, whatever the speed.
SpeedAction::SpeedAction(ActionPtr inner, float speed)
    : Action(inner->duration()), inner_(std::move(inner)), speed_(speed) {}

ActionPtr SpeedAction::copy() const {
    return std::make_shared<SpeedAction>(inner_->copy(), speed_);
}
ActionPtr SpeedAction::reversed() const {
    return std::make_shared<SpeedAction>(inner_->reversed(), speed_);
}

namespace act {

ActionPtr sequence(Parts steps) {
    return std::make_shared<Sequence>(converted(steps));
}
ActionPtr parallel(Parts parts) {
    return std::make_shared<Parallel>(converted(parts));
}
ActionPtr repeat(ActionPtr action, int times) {
    return std::make_shared<Repeat>(exclusive(std::move(action)), times);
}
ActionPtr forever(ActionPtr action) {
    return std::make_shared<Repeat>(exclusive(std::move(action)), Repeat::kEndless);
}

std::shared_ptr<SpeedAction> speed(ActionPtr action, float speed) {
    return std::make_shared<SpeedAction>(exclusive(std::move(action)), speed);
}

ActionPtr sineIn(ActionPtr action) {
    return eased(std::move(action), [](float t) { return 1 - std::cos(t * kPi / 2); });
}
ActionPtr sineOut(ActionPtr action) {
    return eased(std::move(action), [](float t) { return std::sin(t * kPi / 2); });
}
ActionPtr sineInOut(ActionPtr action) {
    return eased(std::move(action), [](float t) { return (1 - std::cos(t * kPi)) / 2; });
}
ActionPtr exponentialIn(ActionPtr action) {
    return eased(std::move(action), [](float t) { return std::exp2(10 * (t - 1)); });
}
ActionPtr easeIn(ActionPtr action, float rate) {
    return eased(std::move(action), [rate](float t) { return std::pow(t, rate); });
}
// The inverse power starts fast and slows down: at rate 2, a progress of 0.25 becomes 0.5.
ActionPtr easeOut(ActionPtr action, float rate) {
    return easeIn(std::move(action), 1 / rate);
}
// Swings past the goal and settles. With a period of 0.3, t = 0.15 gives about 1.35, so the inner
// action must cope with a progress above 1.
ActionPtr elasticOut(ActionPtr action, float period) {
    return eased(std::move(action),
                 [period](float t) { return std::exp2(-10 * t) * std::sin((t - period / 4) * 2 * kPi / period) + 1; });
}

}  // namespace act
}  // namespace oblin::engine
