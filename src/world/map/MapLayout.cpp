/*
 * Pure geometry for the map: it turns feet, sections and slots into positions from the window, map
 * and band rectangles. It changes none of them, so the owner must have filled them in before
 * asking. Camera results are layer positions, which run opposite to the view: looking further
 * right means a smaller x.
 */
#include "world/map/MapLayout.h"

#include <algorithm>
#include <cmath>

namespace oblin {
namespace {

constexpr int kSectionOverlap = 200;
constexpr int kSlotsPerSide = 3;
constexpr float kBornInset = 150;
constexpr Vec2 kFallbackBornPoint{100, 30};
constexpr float kEyeHeight = 100;

// The middle of the view on one axis. A range shorter than the window has no far limit.
float viewCentre(float wanted, float from, float to, float window) {
    // In a window of 800 over a range from 0 to 2000, a wanted 100 becomes 400 and a wanted 1900
    // becomes 1600, so the view stays inside the range.
    const float centre = std::max(wanted, from + window / 2);
    return to >= window ? std::min(centre, to - window / 2) : centre;
}

}  // namespace

Vec2 MapLayout::clampToBand(Vec2 point) const {
    // The upper limit is applied last and wins if the band's edges are crossed, a case that
    // std::clamp leaves undefined.
    return {std::min(std::max(point.x, band.x), band.right()), std::min(std::max(point.y, band.y), band.top())};
}

int MapLayout::sectionLeft(int section) const {
    const int width = static_cast<int>(window.width);
    const int mapWidth = static_cast<int>(map.width);
    // The last section is pulled back to end at the map's edge. With a window of 800 and a map of
    // 2000, sections 0, 1 and 2 start at 0, 800 and 1200.
    return width * (section + 1) > mapWidth ? mapWidth - width : width * section;
}

int MapLayout::sectionRight(int section) const {
    return std::min(static_cast<int>(map.width), static_cast<int>(window.width) * (section + 1) + kSectionOverlap);
}

Vec2 MapLayout::monsterBornPoint(int section, int slot) const {
    if (slot < 0 || slot >= kMonsterBornSlots) return kFallbackBornPoint;
    return {slot < kSlotsPerSide ? sectionLeft(section) : sectionRight(section),
            static_cast<float>(slot) * band.height / 4};
}

Vec2 MapLayout::playerBornPoint(int slot, BornFormation formation) const {
    const float left = band.x + kBornInset;
    const float right = band.right() - kBornInset;
    // Slots 0 to 2 stand left, and any other number falls to the right.
    if (formation == BornFormation::InLine) return {slot >= 0 && slot < kSlotsPerSide ? left : right, band.center().y};

    const bool onRight = slot >= kSlotsPerSide && slot < 2 * kSlotsPerSide;
    const bool atBack = slot == 2 || slot == 5;
    // Here a slot outside 3 to 5 falls to the left. In a band from 0 to 225, slots 2 and 5 stand
    // at 150 and the others at 75.
    return {onRight ? right : left, atBack ? band.top() - band.height / 3 : band.y + band.height / 3};
}

Vec2 MapLayout::cameraOn(Vec2 feet) const {
    return window.center() - Vec2{viewCentre(feet.x, 0, map.width, window.width),
                                  viewCentre(feet.y + kEyeHeight, 0, map.height, window.height)};
}

MapLayout::CameraMove MapLayout::cameraToward(Vec2 feet, Vec2 from) const {
    const float x = window.width / 2 - viewCentre(feet.x, band.x, band.right(), window.width);
    // The left edge has the last word when the band is narrower than the window: for a band from 0
    // to 600 and a window of 800, the maximum gives at least 200 and the minimum brings it to 0.
    const Vec2 target{std::min(std::max(x, window.width - band.right()), -band.x), cameraOn(feet).y};

    CameraMove move;
    const auto approach = [&move](float now, float wanted) {
        // Within one step the target itself is returned, so the camera lands exactly and does not
        // swing around it. One axis still further away is enough to leave the move unsettled.
        if (std::abs(wanted - now) <= kCameraStep) return wanted;
        move.settled = false;
        return now + std::copysign(kCameraStep, wanted - now);
    };
    move.position = {approach(from.x, target.x), approach(from.y, target.y)};
    return move;
}

}  // namespace oblin
