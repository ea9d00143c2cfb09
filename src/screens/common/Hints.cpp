/*
 * Hangs looping effects on a node as tagged children and takes them off again; the tag is the only
 * record of whether a hint is shown. Hints with different tags can therefore share a node.
 */
#include "screens/common/Hints.h"

#include "ui/layout/Labels.h"
#include "ui/layout/Place.h"

namespace oblin {

void showHint(engine::Node* node, const Hint& hint, bool shown) {
    // Acts only on a real change, so a second request does not stack another effect.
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

engine::Ref<engine::Sprite> pointingHint(std::string_view words) {
    constexpr Color kInk{39, 34, 3};
    auto arrow = picture("12901002");
    place(arrow.get(), label(words, bold(17, kInk)), {77, 35});
    arrow->run(bob({20, 0}));
    return arrow;
}

}  // namespace oblin
