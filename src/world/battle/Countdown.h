// The time left in a fight. It is told in whole centiseconds but keeps the fraction, so it follows game time at any
// frame rate.
#pragma once

#include <algorithm>
#include <cmath>

#include "model/battle/FightRuleData.h"

namespace oblin {

class Countdown {
public:
    int timeLeft() const { return static_cast<int>(std::ceil(left_)); }
    void set(int centiseconds) { left_ = std::max(centiseconds, 0); }
    void addSeconds(int seconds) { change(seconds); }
    void advance(float seconds) { change(-seconds); }

    // The owner advances it only while it runs.
    bool isRunning() const { return running_; }
    void start() { running_ = true; }
    void stop() { running_ = false; }

private:
    static constexpr double kLongest = 2e9;

    void change(double seconds) { left_ = std::clamp(left_ + seconds * kCentisecondsPerSecond, 0.0, kLongest); }

    double left_ = 0;
    bool running_ = false;
};

}  // namespace oblin
