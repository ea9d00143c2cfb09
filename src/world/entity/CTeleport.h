// A gate of the city, which sends the hero elsewhere when he walks into it.
#pragma once

#include "world/entity/BaseGameEntity.h"

namespace oblin {

class CTeleport : public BaseGameEntity {
public:
    // `animation` is "blue" or "red".
    static engine::Ref<CTeleport> createTeleport(int id, Vec2 position, std::string_view animation);
    bool init(int id, Vec2 position, std::string_view animation);

    bool handleMessage(const Message& /*message*/) override { return false; }
    // On the map; empty for a gate whose package did not load.
    Rect getCollideRect() const { return gate_ ? Rect{-78, -40, 156, 65}.moved(position()) : Rect{}; }
    // The ring and the gate standing on it: a touch there means the gate.
    Rect getTouchRect() const;
    // Whoever stands on the ring is drawn in front of the gate, as if it stood at the ring's far edge.
    float depth() const { return getCollideRect().top(); }

private:
    engine::Node* gate_ = nullptr;
};

}  // namespace oblin
