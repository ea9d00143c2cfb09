// Stands between two scenes for about a hundred frames: a runner crosses a bar while the next map's pictures load.
#pragma once

#include "ui/SceneEx.h"

namespace oblin {

namespace engine {
class Label;
}
class Progress;

class LoadingScene : public SceneEx {
public:
    bool init();
    bool allowsMarquee() const override { return false; }

private:
    void onEnter() override;
    void onExit() override;

    void step();
    void advanceProgress();

    // Shared by all loading scenes, so a loading that is started again goes on where the last one was.
    static inline int frame_ = 0;

    Progress* bar_ = nullptr;
    engine::Node* runner_ = nullptr;
    engine::Label* percent_ = nullptr;
    int progress_ = 1;
};

}  // namespace oblin
