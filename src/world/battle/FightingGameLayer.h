// The side-scrolling battle of an instance: stage after stage, wave after wave, up to the award or the loss. It is
// also the base of the other kinds of fight, which replace the frame step or the three endings and keep the rest.
#pragma once

#include <map>

#include "model/battle/BattleTopics.h"
#include "world/battle/BattleHud.h"
#include "world/battle/Countdown.h"
#include "world/battle/FightModes.h"
#include "world/battle/GoAhead.h"
#include "world/battle/Judge.h"
#include "world/battle/MonsterField.h"
#include "world/battle/PassConfigData.h"
#include "world/map/BaseGameLayer.h"

namespace oblin {

class InstDeliverEntity;
struct DynamicEntityInfo;

class FightingGameLayer : public BaseGameLayer {
public:
    // The player's current instance, against the monsters of CurInstInfo. Null without a hero.
    static engine::Ref<FightingGameLayer> createFightingGameLayer() { return engine::create<FightingGameLayer>(); }
    bool init() { return initFight() && extraInit(); }

    // A fight can do without one.
    template <std::derived_from<BattleHud> Hud>
    void setHud(Hud* hud) {
        hud_ = {hud, hud};
    }

    int currentStage() const { return stage_; }
    const InstMonstInfo& waves() const { return field_.waves(); }
    const FightRuleData& rule() const { return rule_; }
    int timeLeft() const { return clock_.timeLeft(); }
    FightOutcome outcome() const { return outcome_; }
    const InstSucceedMsg& result() const { return report_.success; }
    // The way to the next stage; null while there is none.
    InstDeliverEntity* portal() const { return portal_; }

    GoType getGoType() const { return goType_; }
    void setGoType(GoType type) { goType_ = type; }
    // The edges of the current wave's section.
    int getCurMinPos() const { return getMinPosByIndex(waves().currentWave()); }
    int getCurMaxPos() const { return getMaxPosByIndex(waves().currentWave()); }

    // Makes the entities of a type forget the hero, or go for him again.
    void stopMonsterAction(EntityType type) { field_.setHeroTargeted(type, false); }
    void startMonsterAction(EntityType type) { field_.setHeroTargeted(type, true); }

    // Starts the way to the result screen, for a fight that is won by rules of its own.
    void postGetInsAwardPotocol();
    static void postExitInstPotocol() { postGivingUp(); }
    static void postSwitchCJProtocol() { postSwitchBackToCity(); }

protected:
    // ---- For the init of another kind of fight: this first, then what it needs of the rest.
    bool initFight();
    // With his attributes and his ring.
    Player* createFightingHero(Vec2 position, const DynamicEntityInfo& info, bool flipped = false);
    // The band, which is also where the monsters' AI may go.
    void setFightArea(float left, float right);
    void loadPassCoinfgFromDB(int instanceId) { stages_ = loadStages(instanceId); }
    void loadMonsterList() { report_.success.monsterCount += field_.loadMonsterList(); }
    void initAllMonsterAI() { field_.initAllMonsterAI(); }
    void runFightGame(int stage);
    void reviseFightRule() { rule_ = Judge::revised(rule_, waves()); }

    // ---- For a frame step of its own.
    // Delivers the messages that are due, steps the hero, and takes the base layer's step.
    void stepHero(float dt);
    void followHero();
    // While the clock runs. Only a frame step calls it, so it counts once a frame in every kind of fight.
    void updateTimepiece(float dt);
    // Its countdown alone, for a fight that counts its time otherwise.
    void countDown(float dt);
    void checkResult();
    static void walkAlong(Player& walker, const GoAhead& way, float seconds);
    bool isAutoWalking() const { return goAhead_ && goType_ == GoType::AutoWalk; }

    // ---- For the HUD.
    BattleHud* hud() const { return hud_; }
    void setInputEnabled(bool enabled);
    void pushFightRuleInfo();
    void pushUpateKillNum(int killed, int target);

    // ---- Hooks.
    virtual void updateAndCheckMonstersKilled(float dt);
    virtual FightOutcome checkFightResult() const;
    virtual void successOnCurrentLevel();
    virtual void loseOnCurrentLevelByTime();
    virtual void loseOnCurrentLevelByDead();
    virtual void waittingTimeEndNotify();
    // The move to the current wave's section. It is tried again every frame until canGoAhead() agrees.
    virtual void beginGoAhead();
    virtual bool canGoAhead() const;
    // Carries the hero, and whoever goes with him, into the new section. Tells how many seconds that takes.
    virtual float walkAhead(const GoAhead& way);
    virtual void finishGoAhead();
    virtual void onSwitchCJCompleted(const NetworkState* answer);
    virtual void playFightingBGMusic();
    virtual void removeAllMonsters() { field_.clear(); }
    virtual void removeAllSupplement();
    void preloadRes() override;
    void update(float dt) override;
    void onExit() override;

    FightRuleData rule_;
    Countdown clock_;
    InstLogic2UIMsg report_;
    std::map<int, PassConfigData> stages_;
    MonsterField field_{*this};
    // Whether the rule is shown and its time limit can end the fight.
    bool instanceRules_ = false;
    // Set by a fight that runs its one stage again and again, with the time from the server.
    bool buildsMapAndRuleOnce_ = false;

private:
    bool extraInit();
    const PassConfigData* runningStage() const;
    bool isOpeningWave() const { return stage_ == 0 && waves().currentWave() == 0; }
    GoAhead wayAhead() const { return {getCurMinPos(), getCurMaxPos()}; }

    void buildMapAndRule();
    void enterSection() { setFightArea(static_cast<float>(getCurMinPos()), static_cast<float>(getCurMaxPos())); }
    void stepStage(float dt);

    void fightUILoadFinish();
    void pushShakeScreen() { shakeScreen(); }
    void startWave();
    // The HUD's countdown before the opening wave.
    void startCountDown();
    void startCurIndexMonster();
    void onMonsterDied(Monster& monster);
    // The last boss falls in slow motion, for a while of game time.
    void skillBossGameOverSchedule(Monster& boss);
    void endSlowMotion();

    // The prologue tells its story always, other instances only until they are cleared.
    bool isShowDramaInfo() const;
    bool isPlayDramaByIndex(DramaMoment when) const;
    bool playDramaByIndex(DramaMoment when);
    std::optional<int> dramaOf(DramaMoment when) const;
    void onDramaRequested(const DramaMoment* when);
    void dramaEndNotify();

    void openPortal();
    void collideTeleports();
    void realseLevelResource();
    void runFightGameCallBack();

    void endGame();
    void showAwardTextSchedule();
    void showAwardTextFinish();
    void playAwardDarmaSchedule();
    void insAwardPotocolSchedule();
    void instUIFinish();
    void onGetInsAwardCompleted(const NetworkState* answer);
    void reportLoss(bool offersRevive);
    void reviveRoleDeal(const NotifyData* answer);

    engine::Weak<BattleHud> hud_;
    InstDeliverEntity* portal_ = nullptr;
    int stage_ = 0;
    FightOutcome outcome_ = FightOutcome::Undecided;
    GoType goType_ = GoType::AutoWalk;
    bool stageBuilt_ = false;
    bool goAhead_ = false;
    bool dramasEnabled_ = false;
    bool dramaPlaying_ = false;
};

}  // namespace oblin
