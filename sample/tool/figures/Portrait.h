// A figure as a single picture: a head on a medallion, a bust or a full-length portrait.
#pragma once

#include "core/Canvas.h"
#include "figures/Cast.h"

namespace sample::figures {

Canvas paintPortrait(const Reel& reel);

}  // namespace sample::figures
