/*
 * Places two counter-turning rings and the hero's picture over them, then either lets the rings
 * turn at full speed at once or eases them in and pulses them from time to time. The caller's
 * callback marks the moment when full speed is reached.
 */
#include "screens/battle/result/HeroRings.h"

#include "model/player/CPersonalInfo.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

// By occupation.
constexpr std::string_view kHeroPictures[] = {"10501042", "10501034", "10501043"};
constexpr float kSpinUpSeconds = 1;
constexpr float kDegreesPerSecond = 90;
constexpr float kSecondsBetweenPulses = 10;

}  // namespace

bool HeroRings::init(Turning turning, std::function<void()> spunUp) {
    rings_ = {placeRing("10501031", 1, turning), placeRing("10501032", -1, turning)};
    const CRoleInfo* hero = player().mainHero();
    // Without a hero, or with an occupation outside 0 to 2, the rings stand alone.
    if (hero && hero->occupation >= 0 && hero->occupation < std::ssize(kHeroPictures)) {
        place(this, picture(kHeroPictures[hero->occupation]), {216, 270});
    }
    if (turning == Turning::Steady) {
        // Here the callback runs inside init, before the caller holds the finished node.
        if (spunUp) spunUp();
        return true;
    }
    if (spunUp) after(kSpinUpSeconds, std::move(spunUp));
    schedule(&HeroRings::pulse, kSecondsBetweenPulses);
    return true;
}

engine::Node* HeroRings::placeRing(std::string_view name, float direction, Turning turning) {
    const float degrees = direction * kDegreesPerSecond;
    const auto spinOn = [degrees](Node& ring) { ring.run(act::forever(act::rotateBy(1, degrees))); };
    const Placed ring = place(this, picture(name), {211, 262});
    if (turning == Turning::Steady) return ring.with(spinOn);
    return ring.run(act::sequence({act::sineIn(act::rotateBy(kSpinUpSeconds, degrees)), act::callWith(spinOn)}));
}

void HeroRings::pulse() {
    // One pulse takes 1 second of the 10 between two, so pulses do not overlap.
    for (Node* ring : rings_) ring->run(act::sequence({act::scaleTo(0.5f, 0.8f), act::scaleTo(0.5f, 1)}));
}

}  // namespace oblin
