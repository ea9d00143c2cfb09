// The picture styles that show places.
#pragma once

#include "pictures/Brush.h"

namespace sample {

Styles sceneryStyles();

}  // namespace sample
