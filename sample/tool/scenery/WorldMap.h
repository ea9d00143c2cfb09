// The picture style of lands and seas seen from above.
#pragma once

#include "pictures/Brush.h"

namespace sample {

void worldMap(const Brush& brush);

}  // namespace sample
