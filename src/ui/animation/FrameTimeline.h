// One round of a sequence as an action: it shows the frames and fires the events, in order however long a step is.
#pragma once

#include <vector>

#include "engine/action/Action.h"
#include "engine/draw/SpriteFrame.h"
#include "ui/animation/FrameAnimSequenceInfo.h"

namespace oblin {

// What an event hands to the frame callback.
enum class EventData { Index, CallbackId, Packed };

// Runs on a FrameAnimationUnit. Copies share the cues.
class FrameTimeline : public engine::IntervalAction<FrameTimeline> {
public:
    FrameTimeline(const FrameAnimSequenceInfo& info, EventData eventData);

    engine::FramePtr firstFrame() const;

private:
    struct Cue {
        double time = 0;
        engine::FramePtr frame;  // null for an event
        int data = 0;
    };
    struct Score {
        std::vector<Cue> cues;
        double length = 0;
    };

    static std::shared_ptr<const Score> compose(const FrameAnimSequenceInfo& info, EventData eventData);
    explicit FrameTimeline(std::shared_ptr<const Score> score);

    void onStart() override { next_ = 0; }
    void update(float progress) override { seek(progress * duration()); }
    void seek(double seconds) override;

    std::shared_ptr<const Score> score_;
    std::size_t next_ = 0;
};

}  // namespace oblin
