// The scene of the server list and of choosing or creating a hero; it shows one of them at a time.
#pragma once

#include "core/SceneManager.h"
#include "ui/SceneEx.h"

namespace oblin {

class LoginScene : public SceneEx {
public:
    bool init(LoginLayer layer = LoginLayer::None);
    bool allowsMarquee() const override { return false; }

    void switchLayer(LoginLayer layer);
};

}  // namespace oblin
