// What the player has chosen in the system menu. It lasts as long as the process.
#pragma once

#include "base/Singleton.h"

namespace oblin {

struct systemSettingInfo : Singleton<systemSettingInfo> {
    bool switchingAccount = false;
    bool hidesOthers = false;
    bool muted = false;
    // What the sliders show, and what comes back when the sound is switched on again.
    float effectVolume = 1;
    float musicVolume = 1;
};

}  // namespace oblin
