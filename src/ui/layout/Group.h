// A layer without extent, whose children stand around its position and which scales and turns about that point.
#pragma once

#include "engine/scene/Layer.h"

namespace oblin {

class Group : public engine::Layer {
public:
    Group() { setSize({}); }
};

}  // namespace oblin
