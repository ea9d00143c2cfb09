#include "screens/common/LineLostOffer.h"

#include <vector>

#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "core/SceneManager.h"
#include "engine/scene/Stage.h"
#include "model/login/LoginTopics.h"
#include "net/NetworkManager.h"
#include "ui/Helper.h"
#include "ui/layout/LoginTips.h"
#include "ui/widgets/DialogWidget.h"

namespace oblin {

bool LineLostOffer::init() {
    observe(kConnectionLost, &LineLostOffer::onLineLost);
    observe(kLoginAnswered, &LineLostOffer::onLoggedIn);
    observe(kRoleOperationAnswered, &LineLostOffer::onKnownAgain);
    return true;
}

void LineLostOffer::onLineLost() {
    engine::Node* screen = parent();
    if (!screen || lost_) return;
    lost_ = true;
    // No answer comes to what waited, and a waiting layer would stand over the question.
    for (const engine::Scene* scene = engine::Stage::instance().runningScene();
         scene && scene->childByTag(Helper::kWaitingTag);) {
        stopWaiting();
    }
    Helper::hideWaittingOnLayer(screen);
    globals().closeAllTips();
    // One thing asks at a time, and an older question would answer for this one.
    for (const auto& child : std::vector(screen->children())) {
        if (dynamic_cast<DialogWidget*>(child.get())) child->removeFromParent();
    }
    // Both of its buttons log in again: the screen's own ways out need the server.
    DialogWidget* question = DialogWidget::ask(screen, text("TIP_CONNECTION_LOST"), ButtonType::Two,
                                               {this, &LineLostOffer::logInAgain}, {this, &LineLostOffer::logInAgain});
    setTouchEnabledBelow(screen, false, question);
}

void LineLostOffer::logInAgain() {
    if (std::exchange(loggingIn_, true)) return;
    waitThenSend(Helper::WAITING_TEN_S, {this, &LineLostOffer::backToServerList},
                 [] { network().postLoginProtocol(); });
}

// A game server that cannot be reached says nothing, and only the wait's end tells.
void LineLostOffer::onLoggedIn(const NetworkState* state) {
    if (!loggingIn_ || !state) return;
    if (state->ok()) {
        stopWaiting();
        return waitThenSend(Helper::WAITING_TEN_S, {this, &LineLostOffer::backToServerList},
                            [] { network().postGetRoleInfoProtocol(); });
    }
    // The tip goes to the login scene, where the player can try again.
    backToServerList();
    finishRequest(state, kLoginTips);
}

void LineLostOffer::onKnownAgain(const NetworkState* state) {
    if (!loggingIn_ || !state) return;
    stopWaiting();
    backToServerList();
}

void LineLostOffer::backToServerList() {
    scenes().showLoginScene(LoginLayer::ServerListAgain);
}

}  // namespace oblin
