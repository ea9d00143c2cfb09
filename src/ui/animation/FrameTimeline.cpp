/*
 * Turns a sequence record into a list of timed cues and plays it back. compose() walks the record
 * once, adding a cue for each frame found and each event while the length grows. The finished
 * score is constant and shared by copies, and each copy keeps its own place in next_. seek() moves
 * that place forward, and onStart() sets it back for a new round.
 */
#include "ui/animation/FrameTimeline.h"

#include <fmt/core.h>

#include "engine/draw/FrameCache.h"
#include "ui/animation/FrameAnimationUnit.h"

namespace oblin {
namespace {

// Far more than an atlas holds; a larger index comes from a broken file.
constexpr unsigned kFrameLimit = 1024;
constexpr int kPackedIdShift = 16;

}  // namespace

FrameTimeline::FrameTimeline(const FrameAnimSequenceInfo& info, EventData eventData)
    : FrameTimeline(compose(info, eventData)) {}

FrameTimeline::FrameTimeline(std::shared_ptr<const Score> score)
    : IntervalAction(score->length), score_(std::move(score)) {}

std::shared_ptr<const FrameTimeline::Score> FrameTimeline::compose(const FrameAnimSequenceInfo& info,
                                                                   EventData eventData) {
    const auto score = std::make_shared<Score>();
    // A negative or non-finite delay counts as 0, so cue times never run backwards.
    const double delay = std::isfinite(info.frameDelay) ? std::max(info.frameDelay, 0.f) : 0;
    const auto addFrames = [&](unsigned first, unsigned last) {
        for (unsigned index = first; index <= last && index < kFrameLimit; ++index) {
            // A frame that the atlas lacks keeps its time, so the events stay where they belong.
            auto frame = engine::frames().get(fmt::format("{}_{}.{}", info.frameName, index, info.framePostfix));
            if (frame) score->cues.push_back({score->length, std::move(frame)});
            // With a delay of 0.5, frames 0 to 2 start at 0, 0.5 and 1, and the length is 1.5.
            score->length += delay;
        }
    };

    if (info.subSeqs.empty() && info.frameCount > 0) addFrames(0, info.frameCount - 1);
    unsigned running = 0;
    for (int index = 0; const FrmAnmSubSeqInfo& entry : info.subSeqs) {
        if (entry.isEvent()) {
            // The id is merged into the bits from 16 up, over what earlier events left there,
            // while the low bits count events: two events of id 2 give 131072 and 131073.
            running |= static_cast<unsigned>(entry.callbackID) << kPackedIdShift;
            const int packed = static_cast<int>(running++);
            const int plain = eventData == EventData::Index ? index : entry.callbackID;
            score->cues.push_back({score->length, nullptr, eventData == EventData::Packed ? packed : plain});
        } else {
            addFrames(entry.startFrame, entry.endFrame);
        }
        ++index;
    }
    return score;
}

engine::FramePtr FrameTimeline::firstFrame() const {
    const auto first = std::ranges::find_if(score_->cues, [](const Cue& cue) { return cue.frame != nullptr; });
    return first == score_->cues.end() ? nullptr : first->frame;
}

void FrameTimeline::seek(double seconds) {
    auto& unit = static_cast<FrameAnimationUnit&>(target());
    const unsigned run = currentRun();
    while (next_ < score_->cues.size() && score_->cues[next_].time <= seconds + engine::kTimeSlack) {
        // The place moves on before the callback, so an event is not met twice.
        const Cue& cue = score_->cues[next_++];
        if (cue.frame) {
            unit.setFrame(cue.frame);
            continue;
        }
        unit.seqFrameCallbackFunc(cue.data);
        // The callback may have stopped, restarted or removed the unit; the remaining cues then no
        // longer apply.
        if (!mayGoOn(run) || isOrphaned()) return;
    }
}

}  // namespace oblin
