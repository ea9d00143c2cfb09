// The gallery of build/gallery: each shot of a screen at the phone's size and in a window twice that size, so that
// whoever looks at it sees cut or crowded text at both.
#pragma once

#include <string_view>

#include "support/engine/Driver.h"

namespace oblin::test {

// <name>.png at 800 x 480 and <name>-x2.png at 1600 x 960, whatever the window's size; it keeps its size.
void shootBothSizes(Driver& driver, std::string_view name);

}  // namespace oblin::test
