// The screen that ends an instance: the tally of a victory, or the choice between reviving and leaving.
#pragma once

#include "model/battle/FightResults.h"
#include "ui/Screen.h"

namespace oblin {

class Button;
class ResultTally;

class InstAwardEndLayer : public ScreenLayer {
public:
    // Plays its introduction, posts kResultScreenReady and waits for setSucceedDialog.
    static engine::Ref<InstAwardEndLayer> createSucceedDialog();
    static engine::Ref<InstAwardEndLayer> createFailedDialog(const InstFailedMsg& failure);
    bool init();

    // Starts the tally. False on the screen of a defeat.
    bool setSucceedDialog(const InstSucceedMsg& result);

    void onButtondown(Node* button) override;

private:
    void setSucceedUI();
    void hideNamePlates();
    // The spinning rings behind the hero; once spun up, the tally begins.
    void showCircleEffect();
    void setBackBtnEnabelSchedule();
    void addBackArrow();

    void setFailedDialog(const InstFailedMsg& failure);
    void offerRevive(Node* panel, int price);
    void requestRevive();
    void reviveRoleDeal(const NotifyData* answer);

    void switchScreen();
    // A defeat without revives leaves by itself.
    void AutoClose() { switchScreen(); }
    void switchCJByForce();

    ResultTally* tally_ = nullptr;
    Button* leaveButton_ = nullptr;
    Button* reviveButton_ = nullptr;
    bool mayGoBack_ = false;
};

}  // namespace oblin
