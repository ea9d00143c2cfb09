/*
 * Builds an instance's monsters ahead of time and brings them onto the field wave by wave.
 * loadMonsterList() sorts them into numbered groups, beginStage() takes the groups of one stage
 * out of that store, and createMonstersByIndex() puts the first of a wave on the field, held still
 * until startAll(). From then on step() updates them, counts the dead and sends in replacements.
 * The wave lists hold ids only; built_ owns the monsters and must keep them until clear().
 */
#include "world/battle/MonsterField.h"

#include <algorithm>

#include "base/Chance.h"
#include "base/Clock.h"
#include "engine/scene/Stage.h"
#include "model/instance/CurInstInfo.h"
#include "world/ai/AIProcess.h"
#include "world/battle/MonsterSetup.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"
#include "world/entity/Player.h"
#include "world/map/BaseGameLayer.h"
#include "world/skill/SkillTables.h"

namespace oblin {
namespace {

std::vector<engine::Ref<Monster>> onField(EntityType type) {
    return entities().getEntitysFromType<Monster>(type);
}

void setLoose(Monster& monster) {
    monster.setVisible(true);
    monster.startAI();
    // One fixed step is taken at once, so the monster need not wait for the next frame to begin.
    monster.update(engine::Stage::kStepSeconds);
}

void hold(Monster& monster) {
    // Visibility is left as it is, so a hidden monster stays hidden until it is set loose.
    monster.endAI();
    monster.enterState<MonsterStateReady>();
}

// One that is reeling from the last blow finds its own way to the dead state.
void letDie(Monster& monster) {
    using enum EntityActionType;
    if (!monster.isDoing(StandUp, Beaten, HitBack, HitFly, HitFloat, LieDown, Dead))
        monster.enterState<MonsterStateDead>();
}

}  // namespace

int MonsterField::loadMonsterList() {
    int count = 0;
    for (int group = 0; const auto& [index, wave] : CurInstInfo::getInstance()->waves) {
        for (const CMonsterSingle& values : wave) {
            const auto monster = createMonsterFrom(values, values.resourceName, BaseGameEntity::nextID());
            // One that could not be created is left out of the group and of the returned count.
            if (!monster) continue;
            monster->getEntityInfo().knockDownThreshold = values.knockDownThreshold;
            Skills::getSkillExtraInfosByRoleID(values.id, &monster->getSkillInfoExs());
            built_[monster->getID()] = monster;
            Groups& groups = monster->isMachine() ? machineGroups_ : monsterGroups_;
            groups[group].push_back({monster->getID(), monster->isBoss()});
            ++count;
        }
        // Groups are numbered by position and not by the key: waves with the keys 3, 7 and 9
        // become groups 0, 1 and 2. The number moves on even if nobody in the wave could be
        // created, so later groups keep theirs.
        ++group;
    }
    // Those with a place of their own are there when the wave begins; the rest come later.
    for (auto& [group, wave] : monsterGroups_)
        std::ranges::stable_partition(wave,
                                      [this](const auto& entry) { return !built_[entry.monsterId]->isRandomBorn(); });
    return count;
}

void MonsterField::initAllMonsterAI() {
    // The box is that of the wave that is current now. Spawning sets it anew for monsters, but
    // machines keep this one.
    for (const auto& [id, monster] : built_) initMonsterAI(monster->getRoleID(), *monster, currentBox());
}

void MonsterField::clear() {
    entities().removeEntityFromType(EntityType::Monster);
    removeMachines();
    monsterGroups_.clear();
    machineGroups_.clear();
    waves_ = machines_ = {};
    built_.clear();
}

void MonsterField::beginStage(std::span<const int> waveGroups) {
    // Whoever is still falling from the stage before stays behind.
    entities().removeEntityFromType(EntityType::Monster);

    waves_ = InstMonstInfo{getMonsterByConfig(waveGroups)};
    machines_ = InstMonstInfo{getMachineByConfig(waveGroups)};
}

std::optional<Wave> MonsterField::getMonsterByIndex(Groups& groups, int group) {
    // A monster lives once, so a group that is named again has nobody left.
    auto found = groups.extract(group);
    if (!found) return std::nullopt;
    return std::move(found.mapped());
}

std::vector<Wave> MonsterField::getMonsterByConfig(std::span<const int> waveGroups) {
    std::vector<Wave> monsters;
    // A group that has nobody still gives an empty wave, so that a wave's index stays its place in
    // the stage's list: three groups with an unknown one in the middle give three waves, the
    // second of them empty.
    for (const int group : waveGroups) monsters.push_back(getMonsterByIndex(monsterGroups_, group).value_or(Wave{}));
    return monsters;
}

std::vector<Wave> MonsterField::getMachineByConfig(std::span<const int> waveGroups) {
    std::vector<Wave> machines;
    for (const int group : waveGroups) {
        if (std::optional<Wave> wave = getMonsterByIndex(machineGroups_, group)) machines.push_back(std::move(*wave));
    }
    return machines;
}

// The count limits who is on the field at once, not the wave: with 10 monsters and a count of 4,
// four enter here and each death brings one more until the other six have come.
void MonsterField::createMonstersByIndex(int count) {
    for (const int id : waves_.spawnFirst(count)) {
        Monster& monster = spawn(id, EntityType::Monster);
        monster.setVisible(!monster.isRandomBorn());
        hold(monster);
    }
    // The pass rules for kill-all and bosses need a running wave, so this comes after its monsters
    // are in.
    waves_.setState(WaveState::Running);

    while (machines_.hasWavesLeft() && machines_.currentWave() < waves_.currentWave()) machines_.advance();
    while (const auto id = machines_.getMonsterLeft()) hold(spawn(*id, EntityType::Machine));
}

Monster& MonsterField::spawn(int id, EntityType type) {
    // The id must be one that was loaded and not yet cleared; at() throws for any other.
    const engine::Ref<Monster>& monster = built_.at(id);
    entities().registerEntity(type, monster);
    layer_.addChild(monster);
    if (type == EntityType::Machine) return *monster;

    if (monster->isRandomBorn()) {
        const Vec2 point =
            layer_.getMonsterBornPoint(waves_.currentWave(), Chance::below(MapLayout::kMonsterBornSlots));
        monster->setPosition(point);
        // The AI is told of the new place too, in whole units.
        monster->setMonsterAiInfo({static_cast<int>(point.x), static_cast<int>(point.y)});
    }
    updateMonsterAI(*monster);
    return *monster;
}

// Does nothing once the wave has nobody left to send. The newcomer joins a fight in progress, so
// it is held only to enter the ready state and then set loose at once.
void MonsterField::spawnReplacement() {
    const auto id = waves_.getMonsterLeft();
    if (!id) return;
    if (built_.at(*id)->isRandomBorn()) Chance::seed(Clock::milliseconds());
    Monster& monster = spawn(*id, EntityType::Monster);
    hold(monster);
    setLoose(monster);
}

void MonsterField::startAll() {
    for (const EntityType type : {EntityType::Monster, EntityType::Machine}) {
        for (const auto& monster : onField(type)) {
            if (!monster->isDead()) setLoose(*monster);
        }
    }
}

// Machines are not stopped by this, although startAll() starts them too.
void MonsterField::endAiAction() {
    for (const auto& monster : onField(EntityType::Monster)) {
        if (!monster->isDead()) hold(*monster);
    }
}

void MonsterField::step(float dt, const DeathHandler& onDeath) {
    for (const auto& machine : onField(EntityType::Machine)) {
        machine->update(dt);
        // A body can stay on the field for many frames. countDeath() is true once for each, so
        // what follows runs a single time.
        if (!machine->isDead() || !machines_.countDeath(machine->getID())) continue;
        machine->endAI();
        letDie(*machine);
    }
    // The loop runs over a list of references taken beforehand, so a replacement that registers
    // itself meanwhile does not disturb it and is not updated twice in this frame.
    for (const auto& monster : onField(EntityType::Monster)) {
        monster->update(dt);
        layer_.keepInBand(*monster);
        if (!monster->isDead() || !waves_.countDeath(monster->getID())) continue;
        monster->endAI();
        onDeath(*monster);
        letDie(*monster);
        spawnReplacement();
    }
}

bool MonsterField::isEmpty() const {
    // Bodies that are still registered count as present; machines do not.
    return entities().count(EntityType::Monster) == 0;
}

// Those already dead are passed over, so their dying does not start again. The deaths are not
// counted here.
void MonsterField::killAll() {
    for (const auto& monster : onField(EntityType::Monster)) {
        if (monster->isDead()) continue;
        monster->endAI();
        monster->finishRunningSkill();
        monster->getEntityInfo().life = 0;
        monster->enterState<MonsterStateDead>();
    }
}

void MonsterField::removeMachines() {
    // A running skill is ended while its machine is still registered.
    for (const auto& machine : onField(EntityType::Machine)) machine->finishRunningSkill();
    entities().removeEntityFromType(EntityType::Machine);
}

void MonsterField::setHeroTargeted(EntityType type, bool targeted) {
    const Player* hero = entities().getMe();
    if (!hero) return;
    for (const auto& entity : entities().getEntitysFromType<DynamicEntity>(type)) {
        if (AIProcess* ai = entity->getAIProcess())
            targeted ? ai->resumeTarget(hero->getID()) : ai->removeTarget(hero->getID());
        // An entity without an AI has no target to change but takes the step all the same.
        entity->update(engine::Stage::kStepSeconds);
    }
}

void MonsterField::updateMonsterAI(Monster& monster) const {
    if (AIProcess* ai = monster.getAIProcess()) ai->setBox(currentBox());
}

AIBox MonsterField::currentBox() const {
    const int left = layer_.getMinPosByIndex(waves_.currentWave());
    // The width is a distance and not an edge: a section from 1000 to 2200 gives left 1000 and
    // width 1200.
    return {.height = static_cast<int>(layer_.band().height),
            .width = layer_.getMaxPosByIndex(waves_.currentWave()) - left,
            .left = left};
}

}  // namespace oblin
