// What a lobby does when its line is lost: whatever waited for the server stops, older questions close, and one
// question over everything else offers a new login, after which the server list follows, from which the player
// comes back in. A refused or unanswered login leads there too, so that no lobby is left without a line.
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
    void backToServerList();

    bool connected_ = true;
    bool loggingIn_ = false;
};

}  // namespace oblin
