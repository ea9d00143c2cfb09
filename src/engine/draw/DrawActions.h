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

// For a ColorLayer, which is cut into a grid and ends up showing nothing until the next effect starts.
// The tiles vanish one by one, in an order that the seed fixes.
ActionPtr turnOffTiles(float duration, int columns, int rows, unsigned seed);
// The tiles shrink away in a wave that runs to the top right.
ActionPtr shrinkTiles(float duration, int columns, int rows);

}  // namespace oblin::engine::act
