// The button that a picture on screen belongs to, for tests that ask whether it may be pressed.
#pragma once

#include "ui/widgets/Button.h"

namespace oblin::test {

// Null when the picture is on no button.
inline Button* buttonOf(engine::Node* picture) {
    for (engine::Node* node = picture; node; node = node->parent()) {
        if (auto* button = dynamic_cast<Button*>(node)) return button;
    }
    return nullptr;
}

}  // namespace oblin::test
