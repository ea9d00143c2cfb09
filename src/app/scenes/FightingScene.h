// The scene of a fight: the battle, its HUD, and the dramas that the battle asks for. An instance has the plain ones;
// another kind of fight brings a battle and a HUD of its own kinds.
#pragma once

#include "core/SceneManager.h"
#include "ui/SceneEx.h"

namespace oblin {

class FightingGameLayer;
class FightingUILayer;

class FightingScene : public SceneEx {
public:
    bool init();
    // Fails when either is missing. The battle is told its HUD.
    bool init(const engine::Ref<FightingGameLayer>& battle, const engine::Ref<FightingUILayer>& hud);

    // The builder of a fight whose battle and HUD are made by their own `init()`; null when either fails.
    template <class Battle, class Hud, class Fight = FightingScene>
    static engine::Ref<Fight> of() {
        engine::Ref<FightingGameLayer> battle = engine::create<Battle>();
        if (!battle) return nullptr;
        return engine::create<Fight>(battle, engine::Ref<FightingUILayer>(engine::create<Hud>()));
    }
    // As of(), but a fight that cannot be set up takes the player back to the map he came from, into the lobby.
    template <class Battle, class Hud, class Fight = FightingScene>
    static engine::Ref<engine::Scene> ofOrBackTo(SceneType lobby) {
        if (engine::Ref<engine::Scene> fight = of<Battle, Hud, Fight>()) return fight;
        return backTo(lobby);
    }

    // Over the field: the clock and the fighters' bars stand where the marquee otherwise would, the combo's count
    // just below them, and a tip in the middle.
    float marqueeDrop() const override { return 110; }

protected:
    // Adds both, without telling the battle of its HUD. False when either is missing.
    bool addBattleAndHud(const engine::Ref<FightingGameLayer>& battle, const engine::Ref<FightingUILayer>& hud);
    virtual void gameToCloseDrama();
    static engine::Ref<engine::Scene> backTo(SceneType lobby);

    FightingGameLayer* battle_ = nullptr;
    FightingUILayer* hud_ = nullptr;

private:
    void onDramaDue(const NotifyData* drama);
};

}  // namespace oblin
