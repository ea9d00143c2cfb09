// The sweep screen. The server clears an instance turn after turn; this orders the turns, counts the time down and
// lists what each turn has won.
#pragma once

#include "model/sweep/SweepRules.h"
#include "screens/common/ScreenRoles.h"
#include "screens/instances/CleanUpInfoWidget.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class CTextureWord;
class SweepOrderView;
class TimerWidget;
namespace com::tavelin {
class UiListBox;
}

class CleanUpInstUILayer : public BaseGameUILayer, public SweepScreen {
public:
    static constexpr int kNone = -1;
    enum class Tag {
        Start = 104,
        Stop = 105,
        SpeedUp = 106,
        TurnList = 108,
        SpeedUpDialog = 110,
        Guide = 124,
        TurnsLeft = 809
    };

    bool init(int instanceId, int taskId);

    // Asks the server what the instance gives. The task suggests the number of turns.
    void setInstAndTask(int instanceId, int taskId);
    // Points at the start button.
    void setGuide();
    void showOffLineInfo(const HangUp_OffLineInfo& sweep) override;

    void onButtondown(Node* button) override;
    void menuCloseCallback(Node* sender = nullptr) override;
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void onOpened() override { setInstAndTask(instanceId_, taskId_); }

    void buildTurnList();
    void buildControls();
    void buildProgress();

    void start();
    void offerStamina();
    void askToSpeedUp();
    void speedUp();
    void askToStop();
    void stop();
    void stayOpen() { closesAfterStop_ = false; }

    void notifyCenterCallBack(const NotifyData* event);
    void onInstanceInfo(const HangUp_Inst_New* info);
    void onStarted(const HangUp_Info_New* answer);
    void onTurnFinished(const HangUp_OneTurnAward_New* turn);
    void onSpedUp(const HangUp_SpeedUp_New* answer);
    void onStopped(const int* result);

    void setHangUpOn(int secondsLeft);
    void resetHangUpState();
    void endSweep();
    void showRunning(bool running);
    void showTurnsLeft(int turns);
    void finishOneTime(const HangUpAwardInfo& turn, TurnReport report);

    Node* tips_ = nullptr;
    kit::UiListBox* turnList_ = nullptr;
    SweepOrderView* order_ = nullptr;
    Node* progress_ = nullptr;
    CTextureWord* turnsLeftDigits_ = nullptr;
    TimerWidget* countdown_ = nullptr;

    int instanceId_ = kNone;
    int taskId_ = kNone;
    AwardItems awardsPerTurn_;
    SweepPlan plan_;
    int turnsLeft_ = 0;
    int pricePerMinute_ = 0;
    bool running_ = false;
    bool closesAfterStop_ = false;
};

}  // namespace oblin
