#include "app/scenes/CNewPackagingScene.h"

#include "screens/battle/FightingUILayer.h"
#include "screens/story/CNewPackagingUILayer.h"

namespace oblin {
namespace {

constexpr int kTitleCardTag = 4;

}  // namespace

bool CNewPackagingScene::init() {
    if (!addBattleAndHud() || !addChild(engine::create<CNewPackagingUILayer>(), kTitleCardTag, kTitleCardTag))
        return false;
    iniExt();
    return true;
}

void CNewPackagingScene::onDramaClosed() {
    hud_->setUITouchEnable(true);
    FightingScene::onDramaClosed();
}

}  // namespace oblin
