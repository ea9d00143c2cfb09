// Writes an animation package: a zip of description, frame list, JPEG colour and a separate alpha plane.
#pragma once

#include "core/Sheet.h"
#include "figures/Cast.h"

namespace sample::figures {

/// The stem of a sequence's frame names. Frames of all packages share one cache, so there it holds the package's name.
std::string frameStem(const Reel& reel, const Sequence& sequence);

File makeArchive(const Reel& reel, const Sheet& frames);

}  // namespace sample::figures
