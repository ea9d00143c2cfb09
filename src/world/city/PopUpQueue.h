// Decides which of the waiting windows and guides shows next. Only one is up at a time.
#pragma once

#include "core/notify/Observing.h"
#include "engine/scene/Node.h"

namespace oblin {

class PopUpHost;

class PopUpQueue : public Observing<engine::Node> {
public:
    bool init();

    // No window is up and no guide runs.
    static bool canPopupDlg();
    // Once a frame. Without a HUD everything goes on waiting, and so it does while a task's end, its awards or a
    // banner are on screen, which the player reads first. Windows also wait while a panel is open.
    void checkInFrames();

private:
    // A pop-up being opened holds the guide back; one that is done lets it show.
    void setNewComerGuide(const bool* allowed) { guideAllowed_ = allowed && *allowed; }
    void checkCampChoice(PopUpHost& hud);
    void checkOnlineAward(PopUpHost& hud);
    void checkOpenFunction(PopUpHost& hud);
    void checkGiftBag(PopUpHost& hud);
    void checkEquipment(PopUpHost& hud);
    void checkPetCard(PopUpHost& hud);
    void checkNewComerGuide(PopUpHost& hud);
    void checkSystemNotice(PopUpHost& hud);
    void checkMoreStrongShow(PopUpHost& hud);

    bool guideAllowed_ = true;

    // Offered once a city, and not after its line was lost: the choice would stand over the way back in.

    bool campOffered_ = false;
};

}  // namespace oblin
