// A button of the instance screens by its tag, which may also be that of a button of the HUD's.
#pragma once

#include "screens/city/EventButtons.h"
#include "screens/city/FunctionButtons.h"
#include "support/Game.h"
#include "ui/widgets/Button.h"

namespace oblin::test {

// Not the HUD's function and event buttons, which are tagged by their ids.
inline Button* screenButton(Game& game, engine::Tag tag) {
    const auto matches = [&](engine::Node& node) {
        if (node.tag() != tag.value || !dynamic_cast<Button*>(&node)) return false;
        for (const engine::Node* up = &node; up; up = up->parent()) {
            if (dynamic_cast<const FunctionButtons*>(up) || dynamic_cast<const EventButtons*>(up)) return false;
        }
        return true;
    };
    return dynamic_cast<Button*>(game.findLast(matches));
}

}  // namespace oblin::test
