// The lottery wheel's motion, fed with frame times: a slow walk round the ring, and for a draw a speed-up, a run at
// full speed and a slow-down that stops on the won cell. The screen moves its frame to each cell this gives.
#pragma once

#include <optional>
#include <vector>

#include "model/activity/LotteryAward.h"

namespace oblin {

class LotteryWheel {
public:
    static constexpr int kMostCells = 12;
    static constexpr float kSteadyInterval = 0.6f;
    static constexpr float kTimeOut = 10;

    enum class Phase { Steady, SpeedingUp, FullSpeed, SlowingDown, Stopped };

    struct Step {
        std::optional<int> movedTo;
        bool landed = false;    ///< On the won cell: the draw is over.
        bool timedOut = false;  ///< No answer came: the wheel walks steadily again.
    };

    // Only the first twelve cells are on the ring.
    LotteryWheel(int cells, int start);

    Step step(float seconds);
    // False without cells, or while a draw is under way.
    bool draw();
    // The cell that the draw must stop on; false, and nothing changes, unless a draw waits for one.
    bool setTarget(int cell);
    // Walks on from the cell where it stands, or stands still there.
    void walk();
    void stop();

    Phase phase() const { return phase_; }
    int current() const { return current_; }
    int target() const { return target_; }
    bool isDrawing() const {
        return phase_ == Phase::SpeedingUp || phase_ == Phase::FullSpeed || phase_ == Phase::SlowingDown;
    }

private:
    std::optional<int> advance(float seconds);
    void slowDown();
    int wrap(int index) const { return index % cells_; }

    int cells_;
    int current_ = 0;
    float interval_ = kSteadyInterval;
    float accumulator_ = 0;
    float timer_ = 0;   ///< Towards the next change of the interval.
    float waited_ = 0;  ///< Since the draw began, until its answer.
    bool started_ = false;
    int target_ = -1;
    int fastSteps_ = 0;
    Phase phase_ = Phase::Steady;
};

// The order of the cells: the uids, each moved in turn from a uniform choice of those left to the end. For each
// uid of the order the first award with it; without awards, none.
std::vector<LotteryAward> shuffledAwards(const std::vector<LotteryAward>& awards);

}  // namespace oblin
