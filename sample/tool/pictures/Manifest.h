// Turns each "pictures.txt" into jobs: sheets, loose files and bitmap fonts.
#pragma once

#include "core/Pack.h"

namespace sample {

void addPictures(Pack& pack);

}  // namespace sample
