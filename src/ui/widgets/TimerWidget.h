// A countdown clock of hours, minutes and seconds, centred on its position.
#pragma once

#include "engine/scene/Node.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

namespace engine {
class BitmapLabel;
}

class TimerWidget : public engine::Node {
public:
    // The label stands at opacity 200 whatever is asked; the opacity changes nothing.
    static engine::Ref<TimerWidget> createTimer(Color color, float scale, std::uint8_t opacity = 200);
    bool init();

    // Sets the whole span. What has already elapsed of it stays elapsed: reset() first for a fresh start.
    void setTimer(int hours, int minutes, int seconds);
    void addTime(int hours, int minutes, int seconds);
    void startTimer() { scheduleUpdate(); }
    void stopTimer() { unscheduleUpdate(); }
    // A running clock keeps running, and so finishes in the next frame.
    void reset();

    // What is left, as shown.
    int hours() const { return shownSeconds_ / 3600; }
    int minutes() const { return shownSeconds_ / 60 % 60; }
    int seconds() const { return shownSeconds_ % 60; }

    // Of the clock as it reads now, scaled.
    Size shownSize() const;

    void setTimerStyle(Color color, float scale);
    void setColor(Color color);
    void setDelegate(TimerDelegate* delegate) { delegate_ = delegate; }

private:
    void update(float dt) override;
    void redraw();

    engine::BitmapLabel* label_ = nullptr;
    DelegatePtr<TimerDelegate> delegate_;
    // A float would lose the frames of a countdown of hours to rounding.
    double elapsed_ = 0;
    double total_ = 0;
    int shownSeconds_ = 0;
};

}  // namespace oblin
