// Changes the running scene. A switch first runs a fresh loading scene; when that is done, every scene is let go and
// the target is built anew. Only the login scene can also be shown at once.
#pragma once

#include <functional>
#include <map>

#include "base/Singleton.h"
#include "core/notify/Observing.h"
#include "engine/scene/Layer.h"

namespace oblin {

enum class SceneType {
    NoSwitch = -1,
    Login = 0,
    None = 1,
    Prologue = 2,
    MainCity = 3,
    InstanceFight = 4,
    OnlinePvpFight = 5,
    TownDemon = 6,
    MultiPlayerInstance = 7,
    OfflineArenaFight = 8,
    GuildWarPreparation = 9,
    GuildWarFight = 10,
    OnlinePvpLobby = 11,
    OfflineArenaLobby = 12,
    ClimbingTower = 13,
    ClimbingTowerFight = 14,
};

// Every switch looks the same, so the kind of transition makes no difference.
enum class SceneActionType { Plain = 0 };

enum class LoginLayer { None = 0, ServerList = 1, RoleCreation = 2, ServerListAgain = 3 };

// The tags, and the z-orders, of the two layers of the city and of every fight scene.
inline constexpr int kGameLayerTag = 1;
inline constexpr int kHudTag = 2;

// The payload is the loading scene.
inline constexpr Topic<engine::Scene> kLoadingComplete{101};

// How each scene is built; filled in at start-up. A builder gives null when it fails.
struct SceneTable {
    using Builder = std::function<engine::Ref<engine::Scene>()>;

    Builder loading;
    Builder login;
    std::function<void(engine::Scene& login, LoginLayer)> switchLoginLayer;
    std::map<SceneType, Builder> game;
};

class SceneManager : public Singleton<SceneManager> {
public:
    SceneManager();

    SceneTable table;

    // A second request for the switch under way is ignored; one for another scene starts the loading again.
    void showScene(SceneType type, SceneActionType action = {}, bool flag = false);
    // For shortcuts into features that may not be built yet: a scene without a builder is logged and not switched to,
    // so the player stays where he is. False then.
    bool showBuiltScene(SceneType type);
    bool hasBuilder(SceneType type) const;
    // Without a loading scene; it calls off a switch under way.
    void showLoginScene(LoginLayer layer = LoginLayer::ServerList);
    SceneType pendingType() const { return pending_; }

    // These two build their scene when there is none.
    engine::Scene* getLoadingScene();
    engine::Scene* getLoginSceneAndSwitchLayer(LoginLayer layer);

    // The scene that the last completed switch built, if it is of this type. It stays until the next one completes.
    engine::Scene* scene(SceneType type) const { return type == builtType_ ? built_.get() : nullptr; }
    // That scene's child with the tag: layerOf<MainGameUILayer>(SceneType::MainCity, kHudTag).
    template <class Layer = engine::Node>
    Layer* layerOf(SceneType type, engine::Tag tag) const {
        return scene(type) ? built_->childByTag<Layer>(tag) : nullptr;
    }

    engine::Scene* getNewPackagingScene() const { return scene(SceneType::Prologue); }
    engine::Scene* getMainGameScene() const { return scene(SceneType::MainCity); }
    engine::Scene* getFightingScene() const { return scene(SceneType::InstanceFight); }
    engine::Scene* getArenaScene() const { return scene(SceneType::OnlinePvpFight); }
    engine::Scene* getTownDemonScene() const { return scene(SceneType::TownDemon); }
    engine::Scene* getMultiPvEScene() const { return scene(SceneType::MultiPlayerInstance); }
    engine::Scene* getZXVsLXScene() const { return scene(SceneType::OfflineArenaFight); }
    engine::Scene* getFFPScene() const { return scene(SceneType::GuildWarPreparation); }
    engine::Scene* getFFFScene() const { return scene(SceneType::GuildWarFight); }
    engine::Scene* getDXSDScene() const { return scene(SceneType::OnlinePvpLobby); }
    engine::Scene* getJJCUIScene() const { return scene(SceneType::OfflineArenaLobby); }
    engine::Scene* getClimbingTowerScene() const { return scene(SceneType::ClimbingTower); }
    engine::Scene* getClimbingTowerFightingScene() const { return scene(SceneType::ClimbingTowerFight); }

private:
    void onLoadingComplete();
    bool showGameScene(SceneType type);

    engine::Ref<engine::Scene> loading_;
    engine::Ref<engine::Scene> login_;
    engine::Ref<engine::Scene> built_;
    SceneType builtType_ = SceneType::None;
    SceneType pending_ = SceneType::NoSwitch;
    Subscriptions subscriptions_;
};

inline SceneManager& scenes() {
    return *SceneManager::getInstance();
}

}  // namespace oblin
