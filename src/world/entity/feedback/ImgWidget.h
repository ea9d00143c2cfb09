// The words that rise over a fighter after a special hit.
#pragma once

#include "engine/scene/Ref.h"

namespace oblin {

namespace engine {
class Sprite;
}

struct ImgWidget {
    enum class MsgImgKey { Crit = 0, Dodge = 1, Block = 2 };

    // Null for an unknown key.
    static engine::Ref<engine::Sprite> create(MsgImgKey key);
};

}  // namespace oblin
