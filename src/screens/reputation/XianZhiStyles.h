// The lettering that the rank screen's columns share.
#pragma once

#include "ui/layout/Labels.h"

namespace oblin {

inline constexpr Color kRankCaptionColor{243, 229, 152};
inline constexpr TextStyle kRankCaption = rounded(17, kRankCaptionColor).outlined();

}  // namespace oblin
