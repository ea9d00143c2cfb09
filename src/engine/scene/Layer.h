// The two window-sized containers: a layer, and the scene at the root of the graph.
#pragma once

#include "engine/scene/Node.h"

namespace oblin::engine {

// Placed by its lower-left corner, scaled and turned about its middle.
class Layer : public Node {
public:
    Layer();
};

class Scene : public Layer {};

}  // namespace oblin::engine
