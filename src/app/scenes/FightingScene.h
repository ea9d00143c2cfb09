// The scene of an instance: the battle, its HUD, and the dramas that the battle asks for.
#pragma once

#include "ui/SceneEx.h"

namespace oblin {

class FightingGameLayer;
class FightingUILayer;

class FightingScene : public SceneEx {
public:
    bool init();

    // Beneath the clock and the fighters' bars, which stand where the marquee otherwise would.
    float marqueeDrop() const override { return 40; }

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
