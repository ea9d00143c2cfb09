/*
 * Wires the team's topics onto the live fight's HUD once the base has been set up. The victory's
 * values and the awards come in separate messages and gather in one result, which goes to the
 * result screen when the awards arrive.
 */
#include "screens/team/MultiPvEFightUILayer.h"

#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "net/commands/TeamFightCommands.h"
#include "screens/battle/result/InstAwardEndLayer.h"
#include "ui/Layout.h"
#include "ui/layout/Requests.h"
#include "world/battle/FightModes.h"
#include "world/entity/EntityTopics.h"

namespace oblin {

bool MultiPvEFightUILayer::init() {
    if (!LiveFightUILayer::init()) return false;
    observe(kHeroAttackSent, &MultiPvEFightUILayer::onHurt);
    observe(kMonsterAttackSent, [this] { sender().onZhujueHurt(); });
    observe(kTeamFightWon, &MultiPvEFightUILayer::onSuccessDataMsgNotify);
    observe(kTeamEvent, [this](const NotifyData* event) {
        // Other team events, and a notification without data, are passed over.
        if (event && event->is(TeamEvent::AwardsArrived)) getAward();
    });
    setUITouchEnable(true);
    return true;
}

void MultiPvEFightUILayer::onTipLayerOK() {
    // Switched off first, so that a second press cannot post the leave again.
    exitButton().setEnable(false);
    TeamFightCommands::postPVE_LeaveBattle(CurPveInstInfo::getInstance()->fightId);
    postSwitchBackToCity();
}

void MultiPvEFightUILayer::onSuccessDataMsgNotify(const InstSucceedMsg* values) {
    if (!values) return;
    // Copied field by field, because assigning the whole message would overwrite the hero's name
    // and the awards that getAward puts in the same result.
    result_.badge = values->badge;
    result_.elapsed = values->elapsed;
    result_.monsterCount = values->monsterCount;
    result_.highestCombo = values->highestCombo;
    result_.evaluation = values->evaluation;
}

// Whatever the answer, the screen shows what the reply left in the awards.
void MultiPvEFightUILayer::getAward() {
    stopWaiting();
    if (const CRoleInfo* hero = player().mainHero()) result_.heroName = hero->name;
    result_.awards = CurPveInstInfo::getInstance()->awards;
    if (InstAwardEndLayer* screen = victoryScreen()) screen->setSucceedDialog(result_);
}

}  // namespace oblin
