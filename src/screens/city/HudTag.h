// The tags of the HUD's own nodes. A function's button is tagged with the function's id, and screens by Screens.h.
#pragma once

namespace oblin {

enum class HudTag {
    BuyStamina = 116,
    TaskShortcut = 118,
    TaskTarget = 119,
    TaskNote = 120,
    FightPower = 121,
    NewServer = 122,
    Benefits = 124,
    Funds = 126,
    VipBenefits = 128,
    FirstRecharge = 130,
    Vip = 132,
    Invitation = 135,
    OnlineAward = 136,
    TaskGlow = 138,
    LevelUpBanner = 140,
    FightPowerBanner = 141,
    TaskMark = 143,
    FlyingIcon = 144,
    NewServerCountdown = 146,
};

}  // namespace oblin
