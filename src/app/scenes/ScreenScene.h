// A lobby: one feature screen alone under the marquee. A lobby without its screen would have no way out, so the scene
// then fails to build.
#pragma once

#include "ui/SceneEx.h"

namespace oblin {

class ScreenScene : public SceneEx {
public:
    bool init(const engine::Ref<engine::Node>& screen, engine::Tag tag = engine::Tag::kNone);

    // The builder of a lobby whose screen is made by its own `create()`.
    template <class Screen, int ScreenTag = engine::Tag::kNone, class Lobby = ScreenScene>
    static engine::Ref<engine::Scene> of() {
        return engine::create<Lobby>(engine::Ref<engine::Node>(Screen::create()), engine::Tag(ScreenTag));
    }
};

}  // namespace oblin
