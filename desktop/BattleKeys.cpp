/*
 * Turns held keys into fingers: J and the digits each tap a button of their own, while the
 * direction keys share one thumb on the joystick. A press, a release and a frame's tremble all end
 * in steer, which works the thumb out afresh from the set of held keys.
 */
#include "desktop/BattleKeys.h"

#include <SDL_scancode.h>

#include "app/GameApp.h"

namespace oblin::desktop {
namespace {

// In design coordinates, where the battle's HUD has them.
constexpr Vec2 kJoystickCentre{82, 75};
constexpr float kJoystickReach = 60;
const std::map<int, Vec2> kButtons{
    {SDL_SCANCODE_J, {733, 61}},  {SDL_SCANCODE_1, {622, 50}}, {SDL_SCANCODE_2, {656, 144}},
    {SDL_SCANCODE_3, {749, 173}}, {SDL_SCANCODE_4, {521, 50}}, {SDL_SCANCODE_5, {749, 278}},
};

constexpr Fingers::Key kThumb{Fingers::Source::Joystick};

// Design y counts from the bottom and a share from the top, so y is flipped: 0 becomes 1.
Vec2 shareOfWindow(Vec2 design) {
    return {design.x / GameApp::kDesignSize.width, 1 - design.y / GameApp::kDesignSize.height};
}

}  // namespace

void BattleKeys::press(int key) {
    held_.insert(key);
    if (const auto button = kButtons.find(key); button != kButtons.end() && controlsShown_())
        fingers_.press({Fingers::Source::Button, key}, shareOfWindow(button->second));
    steer();
}

void BattleKeys::release(int key) {
    held_.erase(key);
    // Not tied to the controls being shown, so a button pressed before they went is still let go.
    fingers_.lift({Fingers::Source::Button, key});
    steer();
}

void BattleKeys::tremble() {
    stretched_ = !stretched_;
    steer();
}

void BattleKeys::steer() {
    const auto pull = [&](int letter, int arrow) {
        return held_.contains(letter) || held_.contains(arrow) ? 1.f : 0.f;
    };
    const Vec2 direction{pull(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - pull(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
                         pull(SDL_SCANCODE_W, SDL_SCANCODE_UP) - pull(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
    // Opposite keys cancel out, and the thumb then lifts as if no key were held.
    if (direction == Vec2{} || !controlsShown_()) return fingers_.lift(kThumb);
    // Ignored when the thumb is already down, so a new touch begins at the centre and the move
    // below drags it out.
    fingers_.press(kThumb, shareOfWindow(kJoystickCentre));
    // Fingers::move drops a move to the same place, so the reach swaps between 60 and 61.
    const float reach = stretched_ ? kJoystickReach + 1 : kJoystickReach;
    fingers_.move(kThumb, shareOfWindow(kJoystickCentre + direction.normalized() * reach));
}

}  // namespace oblin::desktop
