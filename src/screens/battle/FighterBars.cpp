/*
 * Routes each report of a fighter by its kind to one of three panels, made once and then reused.
 * The hero's panel always stands, while the monster's and the boss's take turns, and opposing
 * players borrow the monster's. Every enemy report ends in showEnemyLife(), which swaps the
 * panels, moves the bar and times the removal of a fallen enemy.
 */
#include "screens/battle/FighterBars.h"

#include "core/GlobalManager.h"
#include "model/arena/ArenaOffline.h"
#include "model/player/CPersonalInfo.h"
#include "screens/battle/FighterPanel.h"
#include "world/entity/DynamicEntity.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin {
namespace {

constexpr float kFallenEnemyShownSeconds = 1;
// Kinds that only the HUD tells apart: it shows them as it does a monster, and an enemy player.
constexpr AttributeKind kSecondMonsterKind{1};
constexpr AttributeKind kSecondOpponentKind{9};

// Head, level and name come from different places by mode: from the arena card offline, from the
// enemy's entity in a live duel, and otherwise from the record, with the head of occupation 0.
void showOpponent(FighterPanel& panel, const DynamicEntityInfo& info) {
    const FightMode mode = globals().fightMode;
    if (mode == FightMode::OfflineArena) {
        const ArenaStrikeInfo& card = ArenaOfflineInfo::getInstance()->card;
        return panel.showPlayer(card.rivalOccupation, card.rivalLevel, card.rivalName);
    }
    // A guild war's duel is a live duel too: with a warrior's head for every class, a mage would face a warrior.
    if (mode != FightMode::OnlinePvp && mode != FightMode::GuildWar) return panel.showPlayer(0, info.level, info.name);

    // The entity gives only level and name here. The head follows the record's occupation, and
    // without an entity the record serves for all three.
    const auto enemies = entities().getEntitysFromType<DynamicEntity>(EntityType::PvpEnemy);
    const DynamicEntityInfo& named = enemies.empty() ? info : enemies.front()->getEntityInfo();
    panel.showPlayer(info.occupation, named.level, named.name);
}

}  // namespace

bool FighterBars::init() {
    using Kind = FighterPanel::Kind;
    // The HUD may be built before the hero's entity exists; the player's own record then fills the
    // bars.
    const Player* me = entities().getMe();
    hero_ = addChild(FighterPanel::createForHero(me ? me->getEntityInfo() : player().getDynamicEntityInfo()));
    monster_ = addChild(engine::create<FighterPanel>(Kind::Monster));
    boss_ = addChild(engine::create<FighterPanel>(Kind::Boss));
    for (Node* enemy : {monster_, boss_}) enemy->setVisible(false);

    observe(kEnemyPlayerMet, [this](const DynamicEntityInfo* info) {
        if (info) showEnemyPlayerBar(*info);
    });
    return true;
}

void FighterBars::updateEntityInfo(const DynamicEntityInfo& info) {
    using enum AttributeKind;
    // True when the record's kind equals one of those listed.
    const auto is = [&](auto... kinds) { return ((info.kind == kinds) || ...); };
    if (is(LocalPlayer)) return showPlayerBar(info);
    if (is(Monster, kSecondMonsterKind, Machine)) return showNormalMonsterBar(info);
    if (is(Boss)) return showBossMonsterBar(info);
    if (is(PvpEnemy, kSecondOpponentKind)) showEnemyPlayerBar(info);
}

// A change of 0 means that this report did not touch the bar, so a loss of life leaves morale
// alone.
void FighterBars::showPlayerBar(const DynamicEntityInfo& info) {
    if (info.lastLifeChange != 0) updateHP(info);
    if (info.lastMoraleChange != 0) updateSP(info);
}

void FighterBars::updateHP(const DynamicEntityInfo& hero) {
    showBarChange(hero_->life(), hero.life, hero.maxLife, hero.lastLifeChange);
}

void FighterBars::updateSP(const DynamicEntityInfo& hero) {
    showBarChange(hero_->morale(), hero.morale, hero.maxMorale, hero.lastMoraleChange);
}

void FighterBars::showEnemyPlayerBar(const DynamicEntityInfo& info) {
    showOpponent(*monster_, info);
    showEnemyLife(*monster_, info);
}

// Life is all this record needs: in the offline arena showOpponent() reads the rest from the card.
void FighterBars::showEnemyMonsterBar() {
    const int life = ArenaOfflineInfo::getInstance()->rivalLife;
    DynamicEntityInfo rival;
    rival.life = rival.maxLife = life;
    showEnemyPlayerBar(rival);
}

void FighterBars::showNormalMonsterBar(const DynamicEntityInfo& info) {
    monster_->showMonster(info);
    showEnemyLife(*monster_, info);
}

void FighterBars::showBossMonsterBar(const DynamicEntityInfo& info) {
    boss_->showMonster(info);
    showEnemyLife(*boss_, info);
}

void FighterBars::showEnemyLife(FighterPanel& panel, const DynamicEntityInfo& info) {
    // Only one enemy panel may be seen at a time, so each hides the other before it shows.
    if (&panel == boss_)
        hideNormalMonsterBar();
    else
        hideBossMonsterBar();
    panel.setVisible(true);
    showBarChange(panel.life(), info.life, info.maxLife, info.lastLifeChange);
    // The panel of a living enemy must not go because the one before it fell.
    unschedule(&FighterBars::hideNormalMonsterBar);
    // The second's delay lets the bar's half-second trail run out before the monster's panel goes.
    if (info.life <= 0) scheduleOnce(&FighterBars::hideNormalMonsterBar, kFallenEnemyShownSeconds);
}

void FighterBars::hideNormalMonsterBar() {
    monster_->setVisible(false);
}

void FighterBars::hideBossMonsterBar() {
    boss_->setVisible(false);
}

}  // namespace oblin
