// The buttons of the item tip on screen, for tests that act through them.
#pragma once

#include <gtest/gtest.h>

#include "screens/bag/BaseBagItemTip.h"
#include "support/Game.h"
#include "ui/widgets/Button.h"

namespace oblin::test {

/// The tip's button with this tag, any of its buttons for a tag below 0; null without a tip or such a button.
inline Button* tipButton(const GameClient& game, int tag) {
    const auto* tip = game.find<BaseBagItemTip>();
    if (!tip) return nullptr;
    return dynamic_cast<Button*>(game.findLast([&](engine::Node& node) {
        if ((tag >= 0 && node.tag() != tag) || !dynamic_cast<Button*>(&node)) return false;
        for (const engine::Node* up = node.parent(); up; up = up->parent()) {
            if (up == tip) return true;
        }
        return false;
    }));
}

// The tap settles, so that the answer it asks for is in.
inline void pressTipButton(GameClient& game, int tag) {
    Button* found = tipButton(game, tag);
    ASSERT_TRUE(found) << "tip button " << tag;
    game.tap(&found->item());
}

}  // namespace oblin::test
