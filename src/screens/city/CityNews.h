// The answers that outlive the window that asked for them, or that nobody asked for: the HUD tells them to the player.
#pragma once

#include "core/notify/Observing.h"
#include "engine/scene/Node.h"

namespace oblin {

struct HangUp_OffLineInfo;

class CityNews : public Observing<engine::Node> {
public:
    // Its parent is to be the HUD.
    bool init();

private:
    void onGetOffLineHangUp(const HangUp_OffLineInfo& sweep);
};

}  // namespace oblin
