// The head-up display of a fight. It turns the player's fingers into messages to the hero, shows what the battle
// reports, and opens the result screens. The HUDs of the other kinds of fight derive from it.
#pragma once

#include "model/battle/BattleTopics.h"
#include "screens/battle/Joystick.h"
#include "screens/battle/SkillUI.h"
#include "ui/Screen.h"
#include "world/battle/BattleHud.h"
#include "world/entity/Message.h"

namespace oblin {

class ComboCounter;
class FighterBars;
class InstAwardEndLayer;

class FightingUILayer : public ScreenLayer, public JoystickDelegate, public SkillDelegate, public BattleHud {
public:
    // CountdownCompanion: whatever a fight mode shows beside its countdown goes with it.
    enum class Tag { Attack = 1, Exit = 2, ReviveOffer = 68, Defeat = 69, Victory = 888, CountdownCompanion = 1099 };

    // Built with its controls off. Posts kFightHudBuilt.
    bool init();

    void setUITouchEnable(bool enabled) override;
    // Whether the stick and the attack button stand ready for a thumb: not before the fight starts, nor under its
    // result, nor once its line is lost.
    bool controlsShown() const;
    void startWaitTime() override;
    void endTouchJoy() override;
    int highestCombo() const override;
    // Hides a running countdown, which still ends as usual.
    void hideWaitLayer();

    // Hears the attack and exit buttons, and those of the exit dialog by DialogWidget's tags.
    void onButtondown(Node* button) override;
    void onJoyStickUpdate(Node* stick, float dx, float dy) override;
    void onJoyStickDeactivated(Node* stick) override;
    bool onSkillUsed(int skillId, int slot) override;

protected:
    // Repeats the attack while its button is held.
    void update(float dt) override;
    virtual void attackButtonDown();

    // The exit dialog: it has opened with this question, and what the player has answered.
    virtual void setTipLayerString(std::string_view /*question*/) {}
    virtual void onTipLayerOK() {}
    virtual void onTipLayerCancel() {}

    // Whether or not input is accepted. Gives the hero's answer.
    static bool tellHero(MessageId message, MessageExtra extra = {});
    bool acceptsInput() const { return inputAccepted_; }
    Button& exitButton() const { return *exitButton_; }
    FighterBars& bars() const { return *bars_; }
    // Null until the fight is won.
    InstAwardEndLayer* victoryScreen() const;

    void onExit() override;

private:
    void preloadUIRes();
    // The controls, the bars and the panels, still closed to touches.
    void uiSetup();
    void createJoystick();
    void createSkillButtons();
    // The skill bar comes with the first skill.
    void addSkill(int slot, int skillId, Vec2 at, std::string_view pictureFile, float coolDown, std::string_view icon);
    void createAttackButton();
    void createGoAheadArrows();

    void notifyCenterCallBack(const NotifyData* data);
    void onEnabelButtons(bool accepted);
    void onShowGoAhead(bool shown);
    void showAwardEndStart();
    void closeWaitTime();

    void onShowInstSuccess();
    void onGetInsAwardCompleted(const InstLogic2UIMsg* message);
    void onShowInstFailed(const InstFailedMsg* failure);

    void askToExit();
    void closeExitDialog();
    void exitFight();
    // Back to the map the fight was entered from.
    static void menuCallbackGotoMainGameScene();
    void showChangeScreenTip(const NetworkState* state);
    void onConnectionLost();
    void reconnect();

    Joystick* joystick_ = nullptr;
    SkillUI* skillBar_ = nullptr;
    Button* attackButton_ = nullptr;
    Button* exitButton_ = nullptr;
    FighterBars* bars_ = nullptr;
    ComboCounter* combo_ = nullptr;
    Node* goAhead_ = nullptr;
    engine::Weak<Node> countdown_;
    engine::Weak<DialogWidget> exitDialog_;
    engine::Weak<DialogWidget> connectionDialog_;
    bool inputAccepted_ = true;
    bool connected_ = true;
    // From the first loss on, for good.
    bool lineLost_ = false;
};

}  // namespace oblin
