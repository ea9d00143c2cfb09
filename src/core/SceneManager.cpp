/*
 * Runs scene changes in two steps: showScene notes the target in `pending_` and puts up a loading
 * scene, and the loading-complete notice then drops the old scenes and builds the target.
 * `pending_` is the only record of a switch under way, so setting it to NoSwitch calls the switch
 * off. A target that cannot be built ends at the login scene.
 */
#include "core/SceneManager.h"

#include "base/Log.h"
#include "engine/scene/Stage.h"

namespace oblin {
namespace {

engine::Ref<engine::Scene> build(const SceneTable::Builder& builder) {
    return builder ? builder() : nullptr;
}

// A null scene leaves the running one in place.
void putUp(engine::Scene* scene) {
    if (scene) engine::Stage::instance().replaceScene(scene);
}

}  // namespace

SceneManager::SceneManager() {
    subscriptions_.observe(kLoadingComplete, this, &SceneManager::onLoadingComplete);
}

void SceneManager::showScene(SceneType type, SceneActionType, bool) {
    if (type == pending_) return;
    pending_ = type;
    // The last loading scene goes only once the new one exists: with no scene alive the chat history would be lost.
    const auto previous = std::exchange(loading_, nullptr);
    putUp(getLoadingScene());
}

// An entry alone is not enough: showGameScene looks its builder up with [], which adds an empty
// one for an unknown type.
bool SceneManager::hasBuilder(SceneType type) const {
    const auto found = table.game.find(type);
    return found != table.game.end() && found->second;
}

bool SceneManager::showBuiltScene(SceneType type) {
    if (!hasBuilder(type)) {
        logInfo("Scene {} is not part of this game; staying", static_cast<int>(type));
        return false;
    }
    showScene(type);
    return true;
}

void SceneManager::showLoginScene(LoginLayer layer) {
    // Cleared first, so that a loading-complete notice still to come finds nothing to do.
    pending_ = SceneType::NoSwitch;
    putUp(getLoginSceneAndSwitchLayer(layer));
}

engine::Scene* SceneManager::getLoadingScene() {
    if (!loading_) loading_ = build(table.loading);
    return loading_;
}

engine::Scene* SceneManager::getLoginSceneAndSwitchLayer(LoginLayer layer) {
    if (!login_) login_ = build(table.login);
    if (login_) table.switchLoginLayer(*login_, layer);
    return login_;
}

void SceneManager::onLoadingComplete() {
    // Called off in this very frame: the login scene is already on its way.
    if (pending_ == SceneType::NoSwitch) return;

    // The old scenes are let go before the new one is built, so the manager does not hold both at
    // once.
    built_.reset();
    login_.reset();
    // Login has no entry of its own to build from here; it takes the same path as a game scene
    // whose builder failed.
    if (pending_ == SceneType::Login || !showGameScene(pending_)) showLoginScene();
    pending_ = SceneType::NoSwitch;
}

bool SceneManager::showGameScene(SceneType type) {
    builtType_ = type;
    built_ = build(table.game[type]);
    if (!built_) logError("Scene {} could not be built", static_cast<int>(type));
    putUp(built_);
    return built_ != nullptr;
}

}  // namespace oblin
