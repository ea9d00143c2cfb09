#include "screens/common/LobbyLogin.h"

#include <vector>

#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "net/NetworkManager.h"
#include "ui/Helper.h"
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

// The question stands in the middle of the lobby, over whatever it shows, and only it takes touches.
void LobbyLogin::onConnectionLost() {
    engine::Node* lobby = parent();
    if (!lobby || !std::exchange(connected_, false)) return;
    globals().closeAllTips();
    // One thing asks at a time, and an older question would answer for this one.
    for (const auto& child : std::vector(lobby->children())) {
        if (dynamic_cast<DialogWidget*>(child.get())) child->removeFromParent();
    }
    DialogWidget* question = DialogWidget::ask(lobby, text("TIP_CONNECTION_LOST"), ButtonType::Two,
                                               {this, &LobbyLogin::logInAgain}, {this, &LobbyLogin::logInAgain});
    setTouchEnabledBelow(lobby, false, question);
}

void LobbyLogin::logInAgain() {
    if (std::exchange(loggingIn_, true)) return;
    waitThenSend(Helper::WAITING_TEN_S, {this, &LobbyLogin::backToServerList}, [] { network().postLoginProtocol(); });
}

// A game server that cannot be reached says nothing, and only the wait's end tells.
void LobbyLogin::onLoginCallback(const NetworkState* state) {
    if (!loggingIn_ || !state) return;
    if (state->ok()) {
        stopWaiting();
        return waitThenSend(Helper::WAITING_TEN_S, {this, &LobbyLogin::backToServerList},
                            [] { network().postGetRoleInfoProtocol(); });
    }
    // The tip goes to the login scene, where the player can try again.
    backToServerList();
    finishRequest(state, kLoginTips);
}

void LobbyLogin::onOperRolesCompleted(const NetworkState* state) {
    if (!loggingIn_ || !state) return;
    stopWaiting();
    backToServerList();
}

// Once: the lobby's scene may outlive the switch for a while, and the login made from the server list is not its own.
void LobbyLogin::backToServerList() {
    if (!std::exchange(loggingIn_, false)) return;
    scenes().showLoginScene(LoginLayer::ServerListAgain);
}

}  // namespace oblin
