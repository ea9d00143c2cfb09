// The portal that opens when a stage is won and leads to the next one.
#pragma once

#include "engine/scene/Node.h"

namespace oblin {

namespace engine {
class Sprite;
}

class InstDeliverEntity : public engine::Node {
public:
    // Starts to open at once.
    static engine::Ref<InstDeliverEntity> creat(Vec2 point) { return engine::create<InstDeliverEntity>(point); }
    bool init(Vec2 point);

    // The wanted point, moved far enough into the band for the hero to reach it.
    static Vec2 pointWithin(const Rect& band, Vec2 wanted);

    // False until it has opened fully.
    bool isActive() const { return active_; }
    // The area that leads on: `area` around the point.
    void setCollideRect(Vec2 point, const Rect& area) { collideRect_ = area.moved(point); }
    // The edges count as inside.
    bool containsPoint(Vec2 point) const { return collideRect_.contains(point); }
    // The portal opening, and then turning for as long as it stands.
    void playDeliverAppear();
    void playDeliverCycle();
    // It closes: nothing shows and nothing leads on.
    void clear();

private:
    engine::Sprite* sprite_ = nullptr;
    Rect collideRect_;
    bool active_ = false;
};

}  // namespace oblin
