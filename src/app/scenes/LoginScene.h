// The scene of the server list and of choosing or creating a hero; it shows one of them at a time.
#pragma once

#include "core/SceneManager.h"
#include "engine/scene/Layer.h"

namespace oblin {

class LoginScene : public engine::Scene {
public:
    bool init(LoginLayer layer = LoginLayer::None);

    void switchLayer(LoginLayer layer);
    LoginLayer shownLayer() const { return shown_; }

private:
    LoginLayer shown_ = LoginLayer::None;
};

}  // namespace oblin
