// A line of function buttons in the order of the function table: the HUD's top row, or an arm of its menu.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace oblin {

namespace engine {
class Node;
}
class Button;

class ButtonRow {
public:
    struct Backing {
        std::string_view picture;
        int z;
    };

    // The buttons stand at `first`, `first + step` and so on, each on the backing picture.
    ButtonRow(Vec2 first, Vec2 step, Backing backing) : first_(first), step_(step), backing_(backing) {}

    // Makes the button in the parent, unless the row has one for the function. Placing it is left to the caller.
    Button* add(engine::Node& parent, int functionId, std::string_view pictureName);

    const std::vector<Button*>& buttons() const { return buttons_; }
    // Null, or nothing, for a function that is not in the row.
    Button* find(int functionId) const;
    std::optional<Vec2> placeOf(int functionId) const;
    Vec2 placeOf(const Button& button) const;

    void setLine(Vec2 first, Vec2 step);

private:
    Vec2 first_;
    Vec2 step_;
    Backing backing_;
    std::vector<Button*> buttons_;
    std::vector<int> orders_;
};

// Shows the button with a flash, after which a ring runs round it once, `ringLift` above its middle.
void playNewFunctionBurst(Button& button, float ringLift);

}  // namespace oblin
