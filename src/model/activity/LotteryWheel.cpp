/*
 * Turns frame times into moves of a lottery frame round a ring of cells. draw() starts the
 * speed-up, setTarget() supplies the won cell while the wheel runs, and step() carries the phases
 * on to the landing or the time-out. Between moves current_ mostly holds the cell to visit next,
 * not the one last given out; on landing it stays on the won cell.
 */
#include "model/activity/LotteryWheel.h"

#include <algorithm>
#include <utility>

#include "base/Chance.h"

namespace oblin {
namespace {

constexpr float kSpeedUpEvery = 0.25f;
constexpr float kSpeedUpBy = 0.1f;
constexpr float kFullSpeedFrom = 0.2f;
constexpr int kFastStepsBeforeStopping = 35;
constexpr int kSlowStepsToTarget = 6;
constexpr float kSlowInterval = 0.2f;
constexpr float kSlowDownEvery = 0.2f;
constexpr float kSlowDownBy = 0.06f;

}  // namespace

LotteryWheel::LotteryWheel(int cells, int start) : cells_(std::clamp(cells, 0, kMostCells)) {
    // The second remainder brings a negative start into the ring: with 12 cells, -1 becomes 11.
    current_ = cells_ > 0 ? ((start % cells_) + cells_) % cells_ : 0;
    if (cells_ == 0) phase_ = Phase::Stopped;
}

// A first step after a (re)start moves at once; the others wait for their interval.
std::optional<int> LotteryWheel::advance(float seconds) {
    if (!std::exchange(started_, true)) {
        current_ = wrap(current_);
        return current_;
    }
    accumulator_ += seconds;
    const bool due =
        phase_ == Phase::Steady || phase_ == Phase::SlowingDown ? accumulator_ >= interval_ : accumulator_ > interval_;
    if (!due) return std::nullopt;
    // Cleared, not reduced by the interval, so a long frame yields one move and its surplus time
    // is dropped.
    accumulator_ = 0;
    return wrap(current_);
}

LotteryWheel::Step LotteryWheel::step(float seconds) {
    Step step;
    if (cells_ == 0 || phase_ == Phase::Stopped) return step;
    // Time adds up only while a draw has no target, so once the answer is in, the draw can no
    // longer time out.
    if (isDrawing() && target_ < 0 && (waited_ += seconds) >= kTimeOut) {
        walk();
        step.timedOut = true;
        return step;
    }
    if (phase_ == Phase::SpeedingUp) {
        for (timer_ += seconds; timer_ >= kSpeedUpEvery && phase_ == Phase::SpeedingUp; timer_ -= kSpeedUpEvery) {
            if ((interval_ -= kSpeedUpBy) <= kFullSpeedFrom) phase_ = Phase::FullSpeed;
        }
    } else if (phase_ == Phase::SlowingDown) {
        for (timer_ += seconds; timer_ >= kSlowDownEvery; timer_ -= kSlowDownEvery) interval_ += kSlowDownBy;
    }
    // Must be read before advance(), which sets started_.
    const bool wasStarted = started_;
    step.movedTo = advance(seconds);
    if (!step.movedTo) return step;
    if (!wasStarted) {
        // The first move only shows the starting cell again; it skips the phase checks and does
        // not count as a fast step.
        current_ = wrap(current_ + 1);
        return step;
    }
    const int reached = *step.movedTo;
    switch (phase_) {
        case Phase::FullSpeed:
            // At full speed until the answer names the cell, however long that takes.
            if (++fastSteps_ > kFastStepsBeforeStopping && target_ >= 0 &&
                reached == wrap(target_ + kSlowStepsToTarget)) {
                // With 12 cells and target 3 this happens on cell 9, so the slow steps give 10,
                // 11, 0, 1, 2 and land on 3. A ring of fewer than six cells lands sooner: with 4
                // cells it happens on 1, two steps before 3.
                current_ = wrap(current_ + 1);
                slowDown();
                return step;
            }
            break;
        case Phase::SlowingDown:
            if (reached == target_) {
                step.landed = true;
                target_ = -1;
                phase_ = Phase::Stopped;
                return step;
            }
            break;
        default: break;
    }
    current_ = wrap(current_ + 1);
    return step;
}

bool LotteryWheel::draw() {
    if (cells_ == 0 || isDrawing()) return false;
    fastSteps_ = 0;
    // -1 means that no answer has come, which lets setTarget() accept one and the time-out run.
    target_ = -1;
    waited_ = 0;
    started_ = false;
    interval_ = kSteadyInterval;
    accumulator_ = timer_ = 0;
    phase_ = Phase::SpeedingUp;
    return true;
}

bool LotteryWheel::setTarget(int cell) {
    if (!isDrawing() || target_ >= 0 || cell < 0 || cell >= cells_) return false;
    // May come during the speed-up already; it is first used at full speed.
    target_ = cell;
    return true;
}

void LotteryWheel::stop() {
    phase_ = Phase::Stopped;
}

void LotteryWheel::slowDown() {
    phase_ = Phase::SlowingDown;
    interval_ = kSlowInterval;
    accumulator_ = timer_ = 0;
}

void LotteryWheel::walk() {
    if (cells_ == 0) return;
    phase_ = Phase::Steady;
    started_ = false;
    target_ = -1;
    interval_ = kSteadyInterval;
    accumulator_ = timer_ = 0;
}

std::vector<LotteryAward> shuffledAwards(const std::vector<LotteryAward>& awards) {
    std::vector<int> left;
    for (const LotteryAward& award : awards) left.push_back(award.uid);
    std::vector<LotteryAward> ordered;
    while (!left.empty()) {
        const auto chosen = left.begin() + Chance::below(static_cast<int>(left.size()));
        // The search cannot fail, since each uid left was taken from awards.
        ordered.push_back(*std::ranges::find(awards, *chosen, &LotteryAward::uid));
        left.erase(chosen);
    }
    return ordered;
}

}  // namespace oblin
