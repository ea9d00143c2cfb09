/*
 * Swaps whole login screens: switchLayer() empties the scene before it adds the next one, and
 * init() takes the same path for the first, after initIniFile().
 */
#include "app/scenes/LoginScene.h"

#include "core/ResourceManager.h"
#include "screens/login/CreateUserUILayer.h"
#include "screens/login/ServiceSelectUILayer.h"

namespace oblin {

bool LoginScene::init(LoginLayer layer) {
    resources().initIniFile();
    switchLayer(layer);
    return true;
}

void LoginScene::switchLayer(LoginLayer layer) {
    removeAllChildren();
    switch (layer) {
        case LoginLayer::ServerList:
        case LoginLayer::ServerListAgain: addChild(ServiceSelectUILayer::createUI()); break;
        case LoginLayer::RoleCreation: addChild(engine::create<CreateUserUILayer>()); break;
        // The default of init(): the scene stays empty until switchLayer() is called again.
        case LoginLayer::None: break;
    }
}

}  // namespace oblin
