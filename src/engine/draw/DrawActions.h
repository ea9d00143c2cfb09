// The actions that need a particular kind of node. On any other they are a failed check and only take their time.
#pragma once

#include "engine/action/Actions.h"
#include "engine/draw/Animation.h"

namespace oblin::engine::act {

// For a Sprite: shows the frames in turn, and the last one stays. A null animation takes no time.
ActionPtr animate(AnimationPtr animation);
ActionPtr animate(std::vector<FramePtr> frames, float delay);

// For a ProgressTimer.
ActionPtr progressTo(float duration, float percentage);
ActionPtr progressFromTo(float duration, float from, float to);

}  // namespace oblin::engine::act
