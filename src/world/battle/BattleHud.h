// The little that a battle asks of its HUD directly; all else goes by notification.
#pragma once

namespace oblin {

class BattleHud {
public:
    // Shows or hides the stick, and switches the attack and skill buttons.
    virtual void setUITouchEnable(bool enabled) = 0;
    // "3, 2, 1, go"; its end posts kStartCountdownEnded.
    virtual void startWaitTime() = 0;
    // Lets go of the stick.
    virtual void endTouchJoy() = 0;
    virtual int highestCombo() const = 0;

protected:
    ~BattleHud() = default;
};

}  // namespace oblin
