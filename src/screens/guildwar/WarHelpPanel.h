// The guild war's help: the lines of one help text in a panel over the running scene. One is open at a time, and the
// next button pressed on the lobby or the contest screen closes it.
#pragma once

#include "base/Geometry.h"
#include "model/guildwar/WarTables.h"

namespace oblin {

inline constexpr int kWarHelpTag = 125;

/// Centred on that point of the window. Nothing opens for a help text without lines.
void showWarHelp(WarHelp which, Vec2 centre);
void closeWarHelp();

}  // namespace oblin
