// The column of buttons that call for one press and then go: an invitation to a team, and the online award.
#pragma once

#include "screens/city/HudTag.h"
#include "ui/Screen.h"

namespace oblin {

class BlinkingButtons : public Screen<engine::Node> {
public:
    // Below the others. One that is there already keeps its place.
    void add(HudTag tag, std::string_view pictureName, ButtonDelegate* delegate);
    // Those below it move up.
    void remove(HudTag tag);

private:
    static Vec2 getShinningBtnPos(std::size_t index) { return {130, 360 - 90 * static_cast<float>(index)}; }
    void autoSortShinningBtn();
};

}  // namespace oblin
