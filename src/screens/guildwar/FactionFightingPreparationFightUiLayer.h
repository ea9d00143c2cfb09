// The HUD over a guild war's battlefield: where the area stands in time (the gathering, the collision countdown, the
// fighting and the end of the activity), the lives left on both sides and of the player, the hero's panel, the
// chat strip, the members manager and the way out. It also carries out the two forced departures: being put out of
// the battlefield, and the end of the activity.
#pragma once

#include "model/guildwar/GuildWar.h"
#include "screens/guildwar/FactionFightingUiLayer_MembersManager.h"
#include "ui/Screen.h"

namespace oblin {

class LobbyLogin;
class TimerWidget;

class FactionFightingPreparationFightUiLayer : public ScreenLayer, public TimerDelegate, public MembersManagerHost {
public:
    enum class Tag { Members = 0, Leave = 1, PreparationClock = 2, CollisionClock = 3, BattleClock = 4, EndClock = 5 };
    static constexpr int kManagerZ = 20;
    static constexpr double kKickedOutSeconds = 3;

    static engine::Ref<FactionFightingPreparationFightUiLayer> create() {
        return engine::create<FactionFightingPreparationFightUiLayer>();
    }
    bool init();

    void startColliteCountdown(int seconds);
    void showRemainLifes();
    void createMyLifes(int count);
    void ui_BattleIsEnd(bool ended, int seconds);
    void setActivityEndCountdown(int seconds);

    void membersMgrDelegate() override;
    void onButtondown(engine::Node* button) override;
    void onTimerFinished(engine::Node* clock) override;

    FactionFightingUiLayer_MembersManager* membersManager() const { return manager_; }
    /// The lives as the panel reads them; zeros before it shows.
    FacFigUpdateLifes shownLives() const;

private:
    void uiSetup();
    void addHeroPanel();
    void addChat();
    void notifyCenterCallBack(const NotifyData* event);
    void showLives(const FacFigRemainLifesInfo& lives);
    void showLivesLeft(int own, int enemy);
    void activityEnded();
    void leave();
    void switchBack() const;
    void kickedOutStep(float dt);
    void activityEndStep(float dt);
    TimerWidget* addClock(Tag tag, Color color, float scale, Vec2 leftMiddle, int seconds);
    TimerWidget* addMiddleClock(Tag tag, Color color, int seconds);

    struct LivesLine {
        engine::Label* count = nullptr;
        engine::Label* total = nullptr;
    };
    LivesLine own_;
    LivesLine enemy_;
    engine::Node* preparationCaption_ = nullptr;
    engine::Node* battleCaption_ = nullptr;
    std::vector<engine::Node*> myLives_;
    FactionFightingUiLayer_MembersManager* manager_ = nullptr;
    LobbyLogin* login_ = nullptr;
    double kickedOutTime_ = 0;
    bool kickedOutTipShown_ = false;
    double endTime_ = 0;
    bool livesPushRegistered_ = false;
    int areaId_ = 0;
    int returnSceneId_ = 0;
};

}  // namespace oblin
