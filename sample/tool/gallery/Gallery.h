// Contact sheets: the pack's pictures as they were built, feature by feature.
#pragma once

#include "core/Pack.h"

namespace sample {

/// Writes "pack-<feature>-<page>.png" into a folder, for one feature or, when that is empty, for all.
void drawContactSheets(const Pack& pack, const fs::path& folder, const std::string& onlyFeature);

}  // namespace sample
