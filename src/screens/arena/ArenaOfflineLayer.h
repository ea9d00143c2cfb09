// The offline arena's lobby: the player's own panel, his battle log, the five rivals the server offers, his rank,
// its award and the challenges left. He challenges a stored rival, buys challenges, opens the tournament ranking
// and the lucky ranks, and goes back to the city.
#pragma once

#include "model/arena/ArenaOffline.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

namespace engine {
class Label;
}  // namespace engine
struct NetworkState;
class ArenaInfoWidgetLayer;
class ArenaNoticeWidgetLayer;
class ArenaEnemyWidgetLayer;
class LobbyLogin;

class ArenaOfflineLayer : public ScreenLayer, public SpendingListener {
public:
    // The screen's own tag on its scene, under which a spending box remembers that it was ticked away.
    static constexpr int kScreenTag = 193;
    static constexpr int kRankingsTag = 173;
    enum class Tag { Rank = 40, Award = 41, ChallengesLeft = 42, Return = 33 };
    enum Spending { kBuyChallenge = 0 };

    static engine::Ref<ArenaOfflineLayer> createAreUI() { return engine::create<ArenaOfflineLayer>(); }
    static engine::Ref<ArenaOfflineLayer> create() { return createAreUI(); }
    bool init();

    // The screen keeps its full-screen place.
    void setPositionToCenterAnchorZero() {}
    void onWarningOpation(int kind) override;
    // True when it has asked before a purchase.
    bool showBuyTimesWarning();
    void onButtondown(engine::Node* button) override;

    int challengesLeft() const { return challengesLeft_; }
    int challengePrice() const { return price_; }
    ArenaInfoWidgetLayer& own() const { return *own_; }
    ArenaNoticeWidgetLayer& notices() const { return *notices_; }
    ArenaEnemyWidgetLayer& rivals() const { return *rivals_; }

    void onEnter() override;
    void onExit() override;

private:
    void buildHeader();
    void notifyCenterCallBack(const NotifyData* event);
    void showArenaInfo(const ArenaGetInfo& info);
    void onChallengeBought(const ArenaChallengePurchase& purchase);
    void onChallengeAnswered(const ArenaEnemyRetInfo& answer);
    void onSwitchOfflineCJCompleted(const NetworkState* state);
    void resumeArenaOffline();

    void challenge(int index);
    void enterFightDeal(const ArenaStrikeInfo& card);
    void strike();
    void buyChallenge();
    void openOver(const engine::Ref<engine::Node>& panel, engine::Tag tag);
    void leave();
    void setLabel(Tag tag, const std::string& words);

    ArenaInfoWidgetLayer* own_ = nullptr;
    ArenaNoticeWidgetLayer* notices_ = nullptr;
    ArenaEnemyWidgetLayer* rivals_ = nullptr;
    LobbyLogin* login_ = nullptr;
    int challengesLeft_ = 0;
    int price_ = 0;
    bool striking_ = false;  // a challenge waits for its answer or its switch
};

}  // namespace oblin
