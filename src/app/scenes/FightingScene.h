// The scene of an instance: the battle, its HUD, and the dramas that the battle asks for.
#pragma once

#include "ui/SceneEx.h"

namespace oblin {

class FightingGameLayer;
class FightingUILayer;

class FightingScene : public SceneEx {
public:
    bool init();

    // Over the field: the clock and the fighters' bars stand where the marquee otherwise would, and a tip just below.
    float marqueeDrop() const override { return 92; }

protected:
    // False when either cannot be built.
    bool addBattleAndHud();
    virtual void onDramaClosed();

    FightingGameLayer* battle_ = nullptr;
    FightingUILayer* hud_ = nullptr;

private:
    void onDramaDue(const NotifyData* drama);
};

}  // namespace oblin
