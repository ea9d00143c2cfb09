// The looping lights that draw the eye to a button or a tab.
#pragma once

#include "ui/layout/Pictures.h"

namespace oblin {

struct Hint {
    int tag;
    Frames frames;
};

// Something waits to be collected or read.
inline constexpr Hint kDotHint{900118, {"tb_900118", "900118", 1, 8}};
// Something is on offer.
inline constexpr Hint kGlowHint{900199, {"900199", "900199", 1, 10}};

// Behind the middle of the node, which it follows. Showing it twice, or hiding it twice, does nothing; nor does a
// null node.
void showHint(engine::Node* node, const Hint& hint, bool shown);
bool hasHint(const engine::Node* node, const Hint& hint);

// An arrow with a few words on it that keeps nudging to the right, at a button.
engine::Ref<engine::Sprite> pointingHint(std::string_view words);

}  // namespace oblin
