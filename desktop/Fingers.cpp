/*
 * Keeps an entry for each finger that is down and tells the sink of changes in pixels, so a
 * finger's touch begins once and ends or is cancelled once.
 */
#include "desktop/Fingers.h"

#include <utility>

namespace oblin::desktop {

// A repeated press keeps the first finger and place, but still uses up an id, so ids can skip
// numbers.
void Fingers::press(Key key, Vec2 place) {
    if (const auto [finger, isNew] = down_.try_emplace(key, Finger{++lastId_, place}); isNew)
        tell(kOblinTouchBegan, finger->second);
}

void Fingers::move(Key key, Vec2 place) {
    const auto finger = down_.find(key);
    if (finger != down_.end() && std::exchange(finger->second.place, place) != place)
        tell(kOblinTouchMoved, finger->second);
}

void Fingers::cancelAll() {
    while (!down_.empty()) remove(down_.begin()->first, kOblinTouchCancelled);
}

void Fingers::remove(Key key, OblinTouchPhase phase) {
    if (const auto finger = down_.extract(key)) tell(phase, finger.mapped());
}

// A share of 0.5 in a frame 800 wide is told as 400.
void Fingers::tell(OblinTouchPhase phase, const Finger& finger) const {
    sink_(phase, finger.id, finger.place.x * frameSize_.width, finger.place.y * frameSize_.height);
}

}  // namespace oblin::desktop
