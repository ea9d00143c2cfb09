#include "ui/widgets/ProgressEx.h"

#include "ui/layout/Place.h"

namespace oblin {

engine::Ref<ProgressEx> ProgressEx::creat(Progress* front, Vec2 frontAt, Progress* back, Vec2 backAt, Node* background,
                                          Vec2 backgroundAt, Node* top, Vec2 topAt) {
    auto bars = engine::create<ProgressEx>();
    place(bars, engine::Ref(background), backgroundAt).anchor(kMiddle);
    bars->back_ = place(bars, engine::Ref(back), backAt);
    bars->front_ = place(bars, engine::Ref(front), frontAt);
    place(bars, engine::Ref(top), topAt).anchor(kMiddle);
    return bars;
}

engine::Ref<ProgressEx> ProgressEx::creat(Progress* front, Progress* back, Node* background, Node* top) {
    const Vec2 backAt = back ? back->position() : Vec2{};
    if (!front) return creat(nullptr, {}, back, backAt, nullptr, {}, nullptr, {});
    Vec2 barAt;
    front->getPosPoint(barAt);
    const Vec2 centre = front->position() + barAt;
    return creat(front, front->position(), back, backAt, background, centre, top, centre);
}

bool ProgressEx::updateValue(float duration, float delta) {
    if (front_) front_->updateValue(0, delta);
    if (back_) back_->updateValue(duration, delta);
    return true;
}

}  // namespace oblin
