// The looping background music.
#pragma once

#include "core/Source.h"
#include "sounds/Track.h"

namespace sample {

/// Plays the tune of the row's mood.
void playTune(Track& track, const Row& row);

}  // namespace sample
