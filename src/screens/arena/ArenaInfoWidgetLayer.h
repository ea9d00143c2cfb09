// The player's own panel in the arena: his first hero's name and portrait, his fight power and renown, and the
// buttons that open the tournament ranking and the lucky ranks.
#pragma once

#include "ui/Screen.h"

namespace oblin {

namespace engine {
class Label;
}  // namespace engine
struct ArenaGetInfo;

class ArenaInfoWidgetLayer : public Screen<engine::Node> {
public:
    enum class Tag { Ranking = 1, Lucky = 2, Portrait = 3 };

    // The buttons report to the delegate.
    static engine::Ref<ArenaInfoWidgetLayer> createAreWidgetUI(ButtonDelegate* buttons);
    bool init(ButtonDelegate* buttons);

    void UpdateUiInfo(const ArenaGetInfo& info);

private:
    engine::Label* name_ = nullptr;
    engine::Label* fightPower_ = nullptr;
    engine::Label* renown_ = nullptr;
};

}  // namespace oblin
