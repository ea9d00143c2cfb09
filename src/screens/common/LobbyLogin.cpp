#include "screens/common/LobbyLogin.h"

#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "net/NetworkManager.h"
#include "ui/layout/LoginTips.h"
#include "ui/layout/Requests.h"

namespace oblin {

bool LobbyLogin::init() {
    observe(kLoginAnswered, &LobbyLogin::onLoginCallback);
    observe(kRoleOperationAnswered, &LobbyLogin::onOperRolesCompleted);
    observe(kConnectionLost, &LobbyLogin::onConnectionLost);
    return true;
}

bool LobbyLogin::takesTouch() {
    if (connected_) return false;
    logInAgain();
    return true;
}

// The question stands in the middle of the lobby, over whatever it shows.
void LobbyLogin::onConnectionLost() {
    connected_ = false;
    stopWaiting();
    DialogWidget::ask(parent(), text("TIP_CONNECTION_LOST"), ButtonType::Two, {this, &LobbyLogin::logInAgain},
                      {this, &LobbyLogin::logInAgain});
}

void LobbyLogin::logInAgain() {
    if (std::exchange(connected_, true)) return;
    network().postLoginProtocol();
}

void LobbyLogin::onLoginCallback(const NetworkState* state) {
    stopWaiting();
    if (!state) return;
    if (state->ok()) return network().postGetRoleInfoProtocol();
    showResultTip(state->code, kLoginTips);
}

void LobbyLogin::onOperRolesCompleted(const NetworkState* state) {
    if (state && state->ok()) scenes().showLoginScene(LoginLayer::ServerListAgain);
}

}  // namespace oblin
