// The panels along the top of a fight: the hero's, and that of whichever enemy was hit last.
#pragma once

#include "model/entity/DynamicEntityInfo.h"
#include "ui/Screen.h"

namespace oblin {

class FighterPanel;

// The opponent of a fight between players, before anyone has been hit.
inline constexpr Topic<DynamicEntityInfo> kEnemyPlayerMet{266};

class FighterBars : public Screen<engine::Node> {
public:
    bool init();

    // Shows the last change of a fighter, on the panel of its kind.
    void updateEntityInfo(const DynamicEntityInfo& info);
    // The rival of the offline arena, at full life.
    void showEnemyMonsterBar();

private:
    void showPlayerBar(const DynamicEntityInfo& info);
    // The hero's life and morale bars, by the record's last change.
    void updateHP(const DynamicEntityInfo& hero);
    void updateSP(const DynamicEntityInfo& hero);
    void showEnemyPlayerBar(const DynamicEntityInfo& info);
    void showNormalMonsterBar(const DynamicEntityInfo& info);
    void showBossMonsterBar(const DynamicEntityInfo& info);
    void showEnemyLife(FighterPanel& panel, const DynamicEntityInfo& info);
    void hideNormalMonsterBar();
    void hideBossMonsterBar();

    FighterPanel* hero_ = nullptr;
    FighterPanel* monster_ = nullptr;
    FighterPanel* boss_ = nullptr;
};

}  // namespace oblin
