// What entities and skills ask of the map they stand on. The game layer implements it.
#pragma once

#include <span>

#include "engine/scene/Node.h"

namespace oblin {

class GameMap {
public:
    // Null while no game layer lives.
    static GameMap* current();

    // The parent of the entities, which also takes projectiles and light spots.
    engine::Node& mapLayer() const { return *layer_; }

    virtual void shakes(std::span<const float> amplitudes, std::span<const float> durations) = 0;
    virtual void scaleMap(int direction, float duration, float scale) = 0;

protected:
    ~GameMap() = default;

    // From the layer's init: becomeCurrentMap(*this). It lasts until the layer is disposed or another takes over.
    void becomeCurrentMap(engine::Node& layer);

private:
    engine::Node* layer_ = nullptr;
};

}  // namespace oblin
