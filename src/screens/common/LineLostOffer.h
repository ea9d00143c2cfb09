// A lobby stands alone in its scene, with no world below it to log in again through. Placed on such a screen, this
// takes over when the line is lost: whatever waited for the server stops, the screen's questions close, and one
// question offers a new login over everything else. Once the server knows the player again, the server list
// follows, from which he comes back into his game.
#pragma once

#include "ui/Screen.h"

namespace oblin {

struct NetworkState;

class LineLostOffer : public Screen<engine::Node> {
public:
    static engine::Ref<LineLostOffer> create() { return engine::create<LineLostOffer>(); }
    bool init();

    bool lineLost() const { return lost_; }

private:
    void onLineLost();
    void logInAgain();
    void onLoggedIn(const NetworkState* state);
    void onKnownAgain(const NetworkState* state);
    void backToServerList();

    bool lost_ = false;
    bool loggingIn_ = false;
};

}  // namespace oblin
