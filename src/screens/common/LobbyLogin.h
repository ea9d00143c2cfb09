// What a lobby does when its line is lost: it says so and offers a new login, after which the server list follows,
// from which the player comes back in. Until he has taken the offer, any touch of the lobby's takes it.
#pragma once

#include "model/login/LoginTopics.h"
#include "ui/Screen.h"

namespace oblin {

class LobbyLogin : public Screen<engine::Node> {
public:
    static engine::Ref<LobbyLogin> create() { return engine::create<LobbyLogin>(); }
    bool init();

    // True while the line is lost: the lobby's touch logs in again instead of doing what it would.
    bool takesTouch();

private:
    void onConnectionLost();
    void logInAgain();
    void onLoginCallback(const NetworkState* state);
    void onOperRolesCompleted(const NetworkState* state);

    bool connected_ = true;
};

}  // namespace oblin
