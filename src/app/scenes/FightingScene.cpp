/*
 * Joins a battle and its HUD in one scene and switches between that HUD and a drama laid over the
 * fight. A due drama hides the HUD; its closing shows the HUD again and is passed on as
 * kDramaEnded. A lost connection removes the drama as well, but posts no kDramaEnded.
 */
#include "app/scenes/FightingScene.h"

#include "core/Ladder.h"
#include "core/SceneManager.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/MapCommands.h"
#include "screens/battle/FightingUILayer.h"
#include "screens/story/CDramaManager.h"
#include "world/battle/FightingGameLayer.h"

namespace oblin {
namespace {

constexpr int kDramaTag = 3;

}  // namespace

bool FightingScene::init() {
    engine::Ref<FightingGameLayer> battle = FightingGameLayer::createFightingGameLayer();
    return battle && init(battle, engine::create<FightingUILayer>());
}

bool FightingScene::init(const engine::Ref<FightingGameLayer>& battle, const engine::Ref<FightingUILayer>& hud) {
    if (!addBattleAndHud(battle, hud)) return false;
    battle_->setHud(hud_);
    iniExt();
    return true;
}

bool FightingScene::addBattleAndHud(const engine::Ref<FightingGameLayer>& battle,
                                    const engine::Ref<FightingUILayer>& hud) {
    battle_ = addChild(battle, ladder::kWorld, kGameLayerTag);
    if (!battle_) return false;
    hud_ = addChild(hud, ladder::kHud, kHudTag);
    if (!hud_) return false;

    // Observed only once both layers exist, because the handlers use hud_ without a check.
    observe(kDramaDue, &FightingScene::onDramaDue);
    observe(kDramaClosed, &FightingScene::gameToCloseDrama);
    // The offer of a new login stands on the HUD, which a drama hides.
    observe(kConnectionLost, [this] {
        removeChildByTag(kDramaTag);
        hud_->setVisible(true);
    });
    return true;
}

engine::Ref<engine::Scene> FightingScene::backTo(SceneType lobby) {
    // Put back before the builder runs, since a city is built from the current map id.
    player().currentMapId = player().previousMapId;
    MapCommands::postSwitchCJProtocol();
    const auto& builders = scenes().table.game;
    const auto build = builders.find(lobby);
    // A lobby with no entry, or with an empty one, gives null, so a caller can end up with no
    // scene at all.
    return build != builders.end() && build->second ? build->second() : nullptr;
}

void FightingScene::onDramaDue(const NotifyData* drama) {
    hud_->setVisible(false);
    if (drama) addChild(engine::create<CDramaManager>(drama->type()), ladder::kFightStory, kDramaTag);
}

void FightingScene::gameToCloseDrama() {
    hud_->setVisible(true);
    post(kDramaEnded);
}

}  // namespace oblin
