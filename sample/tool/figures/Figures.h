// What the figures give the pack: animation packages, effect sheets, portraits and contact sheets.
#pragma once

#include "core/Canvas.h"
#include "core/Pack.h"

namespace sample {

/// Reads every ".fig" source and adds a job for each package, sheet and picture.
void addFigures(Pack& pack);

/// Draws "figures-<name>.png" into `folder` for every package: a row per sequence.
void drawFigureSheets(const Pack& pack, const fs::path& folder);

}  // namespace sample
