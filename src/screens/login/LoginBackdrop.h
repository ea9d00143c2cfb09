// The landscape that drifts to and fro behind the login screens.
#pragma once

#include "ui/Layout.h"

namespace oblin {

inline void placeLoginBackdrop(engine::Node* screen) {
    place(screen, picture("20000/11201013.jpg"), {400, 240}).run(bob({400, 0}, 10));
}

}  // namespace oblin
