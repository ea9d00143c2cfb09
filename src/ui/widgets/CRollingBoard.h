// The banner near the top of the screen on which the server's announcements scroll by, one after another.
#pragma once

#include "core/notify/Observing.h"
#include "engine/scene/Layer.h"
#include "model/chat/Marquee.h"

namespace oblin {

namespace engine {
class Label;
}

// A text leaves the shared queue only when it has scrolled out, so a scene change repeats it instead of losing it.
class CRollingBoard : public Observing<engine::Layer>, public Marquee {
public:
    static engine::Ref<CRollingBoard> create() { return engine::create<CRollingBoard>(); }
    bool init();

    // Starts looking at the queue once a second.
    void scheduleToRolling();
    void scheduleRolling();
    // A text has scrolled out.
    void scheduleCallback();
    void notifyCenterCallback();

private:
    engine::Label* label_ = nullptr;
    bool scrolling_ = false;
};

}  // namespace oblin
