#include "app/Wiring.h"

#include "app/scenes/LoadingScene.h"
#include "app/scenes/LoginScene.h"
#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "engine/scene/Stage.h"
#include "host/Host.h"
#include "ui/animation/AnimXMLCache.h"

namespace oblin {
namespace {

template <class SceneClass>
engine::Ref<engine::Scene> build() {
    return engine::create<SceneClass>();
}

void wireScenes() {
    SceneTable& table = scenes().table;
    table.loading = build<LoadingScene>;
    table.login = build<LoginScene>;
    table.switchLoginLayer = [](engine::Scene& login, LoginLayer layer) {
        static_cast<LoginScene&>(login).switchLayer(layer);
    };
}

void wireHost() {
    engine::Stage::instance().setMessagePresenter(
        [](const std::string& title, const std::string& message) { Host::current().showMessageBox(message, title); });
}

}  // namespace

void wireUp() {
    wireHost();
    wireScenes();
    resources().addCachePurger(AnimXMLCache::purgeSharedAnimXMLCache);
}

}  // namespace oblin
