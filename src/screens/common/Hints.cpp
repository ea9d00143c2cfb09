#include "screens/common/Hints.h"

#include "ui/layout/Place.h"

namespace oblin {

void showHint(engine::Node* node, const Hint& hint, bool shown) {
    if (!node || hasHint(node, hint) == shown) return;
    if (shown) {
        place(node, loopingEffect(hint.frames), middleOf(node), hint.tag).z(-1);
    } else {
        node->removeChildByTag(hint.tag);
    }
}

bool hasHint(const engine::Node* node, const Hint& hint) {
    return node && node->childByTag(hint.tag);
}

}  // namespace oblin
