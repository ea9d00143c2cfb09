// Turns each "sounds.txt" into jobs that synthesise effects and tunes.
#pragma once

#include "core/Pack.h"

namespace sample {

void addSounds(Pack& pack);

}  // namespace sample
