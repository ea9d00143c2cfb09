// The hero in front of two rings of light that turn against each other: the left half of a victory screen.
#pragma once

#include <array>
#include <functional>

#include "engine/scene/Node.h"

namespace oblin {

class HeroRings : public engine::Node {
public:
    // Steady rings turn at their speed from the start and never pulse.
    enum class Turning { SpinningUp, Steady };

    // `spunUp` is called once the rings have reached their speed.
    bool init(std::function<void()> spunUp = {}) { return init(Turning::SpinningUp, std::move(spunUp)); }
    bool init(Turning turning, std::function<void()> spunUp = {});

private:
    Node* placeRing(std::string_view name, float direction, Turning turning);
    void pulse();

    std::array<Node*, 2> rings_{};
};

}  // namespace oblin
