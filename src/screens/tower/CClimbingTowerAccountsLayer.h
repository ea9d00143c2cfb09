// The settlements of a climb: a won floor's score, damage, time and awards with its pass stamp; a lost floor's
// reason; and the final account of the whole climb, from which the player goes back to the tower.
#pragma once

#include <array>

#include "model/tower/ClimbingTower.h"
#include "model/tower/TowerRules.h"
#include "ui/Screen.h"

namespace oblin {

class CTextureWord;

class CClimbingTowerAccountsLayer : public ScreenLayer, public GameTipDelegate {
public:
    enum class Settlement { None = 8978, Success = 8979, Fail = 8980, Final = 8981 };
    enum class Tag {
        NextFloor = 3747,
        ToFinal = 3748,
        FailOk = 3749,
        Leave = 3750,
        FirstAward = 7410,
        FirstSlotFrame = 8321,
    };

    static engine::Ref<CClimbingTowerAccountsLayer> create() { return engine::create<CClimbingTowerAccountsLayer>(); }
    bool init();

    void setAccountsData(const ClimbingAccountInfo& account) { account_ = account; }
    void startAccounts(Settlement type);
    void addDamage(int damage);

    void onButtondown(Node* button) override;

    Settlement shown() const { return shown_; }
    TowerLoss loss() const { return loss_; }
    // The stamp has landed: the next floor and the awards' tips answer.
    bool isReady() const { return ready_; }
    int floorDamage() const { return floorDamage_; }
    int climbDamage() const { return climbDamage_; }

private:
    void buildSuccess();
    void buildFail();
    void buildFinal();

    void showSuccess();
    void showFail();
    void showFinal();
    void showGroup(Node* group);
    void showAwardEffect(const TowerRules::AwardTimes& times);
    void showPassAction(float delay);
    void showAwardAnimation(Node& node);
    void showAwardTip(int award);
    void nextFloor();
    void leave();

    // Puts the number where the slide begins, and slides it in.
    CTextureWord* slideIn(Node* group, engine::Ref<CTextureWord> number, int value, const TowerRules::Slide& slide);
    void resumeRegeneration(bool on);

    Settlement shown_ = Settlement::None;
    TowerLoss loss_ = TowerLoss::None;
    ClimbingAccountInfo account_;
    std::vector<int> awards_;  // the goods shown, in goods-id order
    int floorDamage_ = 0;
    int climbDamage_ = 0;
    bool ready_ = true;
    bool leaving_ = false;

    Node* success_ = nullptr;
    Node* fail_ = nullptr;
    Node* final_ = nullptr;
    // The success's numbers and award icons, made anew each time, so that none of an earlier floor stays.
    Node* numbers_ = nullptr;
    engine::Label* floorName_ = nullptr;
    engine::Label* failText_ = nullptr;
    Node* nextFloor_ = nullptr;
    Node* toFinal_ = nullptr;
    Node* stamp_ = nullptr;
    std::array<Node*, TowerRules::kAwardSlots> slotFrames_{};
};

}  // namespace oblin
