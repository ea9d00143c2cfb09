#include "app/scenes/CNewPackagingScene.h"

#include "core/GlobalManager.h"
#include "core/Ladder.h"
#include "screens/battle/FightingUILayer.h"
#include "screens/story/CNewPackagingUILayer.h"
#include "world/battle/FightingGameLayer.h"

namespace oblin {
namespace {

constexpr int kTitleCardTag = 4;

}  // namespace

bool CNewPackagingScene::init() {
    // Before the layers, which may look at it while they are built.
    globals().inCity = false;
    // The battle first: the HUD looks at it when it is built.
    const engine::Ref<FightingGameLayer> battle = FightingGameLayer::createFightingGameLayer();
    if (!battle || !addBattleAndHud(battle, engine::create<FightingUILayer>()) ||
        !addChild(engine::create<CNewPackagingUILayer>(), ladder::kTitleCard, kTitleCardTag))
        return false;
    iniExt();
    return true;
}

void CNewPackagingScene::gameToCloseDrama() {
    hud_->setUITouchEnable(true);
    FightingScene::gameToCloseDrama();
}

}  // namespace oblin
