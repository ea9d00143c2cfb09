#include "app/scenes/LoginScene.h"

#include "core/ResourceManager.h"

namespace oblin {

bool LoginScene::init(LoginLayer layer) {
    resources().initIniFile();
    switchLayer(layer);
    return true;
}

void LoginScene::switchLayer(LoginLayer layer) {
    removeAllChildren();
    shown_ = layer;
}

}  // namespace oblin
