/*
 * Keeps the buttons and their order numbers in two lists that run in step, so that a button's
 * index is its place on the line. add() only makes and files a button; the caller then sets the
 * positions with placeOf(), since an insertion shifts those behind it.
 */
#include "screens/city/ButtonRow.h"

#include <algorithm>

#include "screens/city/FunctionRow.h"
#include "screens/common/Hints.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Frames kBurst{"20000/new_func/tb_900201", "900201", 0, 5};

}  // namespace

Button* ButtonRow::add(engine::Node& parent, int functionId, std::string_view pictureName) {
    // A city that is built while a function's window still waits has the button before the window announces it.
    if (Button* known = find(functionId)) return known;

    Button* added = place(&parent, scaleButton(pictureName), {}, functionId);
    place(added, picture(backing_.picture)).z(backing_.z);

    const int order = FunctionRow::load(functionId).order;
    // Both lists must take the entry at the same index, or later insertions would be reckoned from
    // the wrong neighbours.
    const auto index = static_cast<std::ptrdiff_t>(insertionIndex(orders_, order));
    orders_.insert(orders_.begin() + index, order);
    buttons_.insert(buttons_.begin() + index, added);
    return added;
}

Button* ButtonRow::find(int functionId) const {
    const auto found = std::ranges::find(buttons_, functionId, &Button::tag);
    return found == buttons_.end() ? nullptr : *found;
}

std::optional<Vec2> ButtonRow::placeOf(int functionId) const {
    const Button* button = find(functionId);
    return button ? std::optional(placeOf(*button)) : std::nullopt;
}

// With first {677, 441} and step {-80, 0}, index 2 gives {517, 441}. A button that is not in the
// row gets the place just past the last.
Vec2 ButtonRow::placeOf(const Button& button) const {
    return first_ + step_ * static_cast<float>(std::ranges::find(buttons_, &button) - buttons_.begin());
}

void ButtonRow::setLine(Vec2 first, Vec2 step) {
    first_ = first;
    step_ = step;
}

void playNewFunctionBurst(Button& button, float ringLift) {
    // Holds the button by reference, so the button must outlive the flash.
    const auto runRing = [&button, ringLift] {
        place(&button, effect(kDotHint.frames), {0, ringLift}).scale(0.9f).z(-1);
    };
    button.setVisible(true);
    place(&button, effect(kBurst, runRing), {0, 10});
}

}  // namespace oblin
