// The procedural effects that a sequence can cue: slashes, fire, frost, lightning, dust and light.
#pragma once

#include <string_view>

#include "figures/Cast.h"

namespace sample::figures {

/// Null for an unknown name. A painter draws around the origin; its progress runs from 0 to 1.
EffectPainter findEffect(std::string_view name);

}  // namespace sample::figures
