// The black screen between two stages, which breaks up into tiles.
#pragma once

#include <functional>

namespace oblin {

namespace engine {
class Node;
}

// Covers the layer, whose camera must be at the origin, and calls `done` a moment after the last tile has gone.
void raiseStageCurtain(engine::Node& layer, std::function<void()> done);

}  // namespace oblin
