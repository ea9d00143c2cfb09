// The base of the guild's screens: the full-screen frame with its close button, the player's rank, and the host's
// record of the guild, which each screen borrows while it stands.
#pragma once

#include "model/guild/FactionScreens.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class FactionUILayerBase : public BaseGameUILayer {
public:
    static constexpr Vec2 kCloseAt{779, 458};

    bool init();

    void setMyRole(FactionRole role) { myRole_ = role; }
    void setDetail(FactionDetail* detail) { detail_ = detail; }
    FactionRole myRole() const { return myRole_; }

    // Back to the main screen, but for the main screen itself, which closes the guild.
    virtual void onClickClose();

    // The host acts on these at once and may remove the screen that asks: each is the last step of its caller.
    static void switchTo(FactionScreen screen);
    static void closeGuild();
    static void askRoleAgain(int pendingAction = kOpenScreenOfRole);

protected:
    // The three pictures of a centred title.
    void placeTitle(std::string_view caption);
    // A nine-slice of a widget picture at a place and depth of the screen; false when it cannot be made.
    bool createScale9Sprite(std::string_view frame, Size size, Vec2 at, int z);

    FactionRole myRole_ = kNoFaction;
    FactionDetail* detail_ = nullptr;
};

}  // namespace oblin
