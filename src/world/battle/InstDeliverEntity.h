// The portal that opens when a stage is won and leads to the next one.
#pragma once

#include "engine/scene/Node.h"

namespace oblin {

class InstDeliverEntity : public engine::Node {
public:
    // Starts to open at once.
    static engine::Ref<InstDeliverEntity> creat(Vec2 point) { return engine::create<InstDeliverEntity>(point); }
    bool init(Vec2 point);

    // The wanted point, moved far enough into the band for the hero to reach it.
    static Vec2 pointWithin(const Rect& band, Vec2 wanted);

    // False until it has opened fully.
    bool isActive() const { return active_; }
    bool containsPoint(Vec2 point) const;

private:
    bool active_ = false;
};

}  // namespace oblin
