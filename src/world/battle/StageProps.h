// What dresses a stage besides its map and its monsters: the supplies, and the black curtain before it.
#pragma once

#include <functional>

namespace oblin {

namespace engine {
class Node;
}

struct PassConfigData;

// Each is there by the stage's chance.
void scatterSupplies(engine::Node& layer, const PassConfigData& stage);

// Covers the layer, whose camera must be at the origin, and breaks up into tiles; `done` follows a moment later.
void raiseStageCurtain(engine::Node& layer, std::function<void()> done);

}  // namespace oblin
