// The measures of a map, and what follows from them: its sections, its spawn points and where the camera may look.
#pragma once

#include "base/Geometry.h"

namespace oblin {

// Slots 0 to 2 are on the left, 3 to 5 on the right.
enum class BornFormation { Spread = 0, InLine = 1 };

struct MapLayout {
    // How far the camera moves in one step of following.
    static constexpr float kCameraStep = 5;
    static constexpr int kMonsterBornSlots = 6;

    struct CameraMove {
        Vec2 position;
        bool settled = true;
    };

    Size window;
    Size map;
    Rect band;  // where feet may stand

    Vec2 clampToBand(Vec2 point) const;

    // A section is one screen of the map, and reaches a little into the next.
    int sectionLeft(int section) const;
    int sectionRight(int section) const;

    Vec2 monsterBornPoint(int section, int slot) const;
    Vec2 playerBornPoint(int slot, BornFormation formation) const;

    // Both give the position of the layer that holds the map. The first keeps within the map, the second within the
    // band.
    Vec2 cameraOn(Vec2 feet) const;
    CameraMove cameraToward(Vec2 feet, Vec2 from) const;
};

}  // namespace oblin
