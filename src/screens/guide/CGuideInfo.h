// One step of a new-player guide: what may be touched, and the arrow that points at it.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "screens/common/CityHud.h"

namespace oblin {

// When the step after this one shows. After any other value it does not.
enum class GuideShowType { AtOnce = 1, Soon = 2, WithNpcTalk = 3, WithInstanceSelection = 4 };

struct GuideArrow {
    std::string_view picture;
    bool flipX;
    bool flipY;
    Vec2 textAt;
    Vec2 heading;  // a unit step toward the area
    float gap;     // from the area's edge to the arrow's middle
};

struct CGuideInfo {
    static constexpr int kFixedPlace = -1;

    Vec2 centre;
    Size extent;
    std::string text;
    const GuideArrow* arrow = nullptr;
    GuideShowType showType = GuideShowType::AtOnce;
    int functionId = kFixedPlace;  // otherwise the step follows this function's button
    IconPlace iconPlace = IconPlace::None;

    // By step number, from 1.
    static std::map<int, CGuideInfo> load(int guideId);

    Rect area() const { return {centre - extent.center(), extent}; }

    // For a step that has an arrow.
    Vec2 arrowPosition() const;
    // Slides area and arrow across the arrow's heading, until they are in line with the button.
    void alignWith(Vec2 button);
};

}  // namespace oblin
