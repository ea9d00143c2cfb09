// The climbing tower's own scene: the player's best score and floor, tower rank and award climbs, a choice among the
// palaces he has opened, a climb in award or practice mode, a purchase of one more award climb, and the tower's
// ranking, help and rank awards.
#pragma once

#include "model/tower/ClimbingTower.h"
#include "ui/Screen.h"

namespace oblin {

class Button;
class GameTipsWidget;
class LobbyLogin;

class CClimbingTowerUILayer : public ScreenLayer, public GameTipDelegate {
public:
    enum class Tag {
        Ranking = 111,
        AwardClimb = 112,
        PracticeClimb = 113,
        Back = 114,
        NextPalace = 116,
        PreviousPalace = 117,
        Help = 118,
        FirstRankAward = 119,
        LastRankAward = 122,
        BestScore = 125,
        PalaceName = 126,
        BestFloor = 127,
        Rank = 128,
        AwardClimbs = 129,
        Yuanbao = 7141,
        // The help or a rank award's panel, on the running scene.
        OpenTip = -716701,
    };

    static engine::Ref<CClimbingTowerUILayer> create() { return engine::create<CClimbingTowerUILayer>(); }
    bool init();

    void onButtondown(Node* button) override;

    int selectedPalace() const { return palace_; }
    int awardClimbsLeft() const { return challengesLeft_; }
    int purchasesLeft() const { return purchasesLeft_; }

    // Shows the previous palace's button beyond the first palace, and the next one's below the highest.
    void checkTheChangeForPalace();
    // Every button that stands on the screen itself.
    void setButtonTouchEnable(bool enable);

protected:
    void onEnter() override;

private:
    void buildTower();
    void buildLabels();
    void buildButtons();

    void notifyCenterCallBack(const NotifyData* event);
    void showState(const ClimbingTowerInfo& info);
    void showBought(const ClimbingPurchase& purchase);
    void enterClimb(const ClimbingStart& start);

    void changePalace(int step);
    void askToClimb(int mode);
    void askToBuy();
    void openRanking();
    void showTopBar(bool shown);
    void showHelp();
    void showRankAward(const Button& button, int place);
    void showTipPanel(const engine::Ref<GameTipsWidget>& panel, Vec2 at);
    void closeTipPanel();
    void onConnectionLost();
    void leave();

    void showPalaceName();
    std::string yuanbaoText() const;
    engine::Label& labelOf(Tag tag) const;

    int palace_ = 1;
    int startLevel_ = 1;
    int challengesLeft_ = 0;
    int purchasesLeft_ = 0;
    int highestPalace_ = 1;
    bool mayLeave_ = true;
    LobbyLogin* login_ = nullptr;
};

}  // namespace oblin
