// The slides of the panels that stand beside one another: the bag, the hero's sheet and its details.
#pragma once

#include <functional>

#include "ui/kit/UiHelper.h"

namespace oblin {

// To the left half, the centre or the right half of the screen; `done` runs when it has arrived.
void slideTo(engine::Node& panel, com::tavelin::DialogActionType place, std::function<void()> done = {});

}  // namespace oblin
