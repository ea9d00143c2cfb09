/*
 * Runs a fight whose monsters are driven by records from the network. init builds hero, team-mates
 * and all waves, then asks for the first wave. Spawn and kill records move monsters from monsters_
 * to the map and mark their deaths in the wave runner, while update steps whoever is registered
 * and advances the runner when none is left. Between waves acceptsSync_ is false and only deaths,
 * falls and rises are taken from records; finishGoAhead reports the hero's place, asks for the
 * next wave and opens the gate again.
 */
#include "world/battle/MultiPvEFightLayer.h"

#include "base/Chance.h"
#include "base/CommonUtils.h"
#include "core/MusicManager.h"
#include "model/city/CPlayersInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "net/commands/TeamFightCommands.h"
#include "ui/Helper.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "world/battle/HeroLoadout.h"
#include "world/battle/MonsterSetup.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"
#include "world/entity/MonsterStates.h"
#include "world/entity/Player.h"
#include "world/skill/SkillManager.h"

namespace oblin {
namespace {

// Where each member stands when the fight begins, by his place in the room, around the hero's born point: the same
// on every client, and far enough apart that no name plate covers another.
constexpr Vec2 kTeamSpread[] = {{0, 0}, {90, 50}, {90, -50}, {180, 0}};

CurPveInstInfo& team() {
    return *CurPveInstInfo::getInstance();
}

int code(SyncCode syncCode) {
    return static_cast<int>(syncCode);
}

// The record is cleared once it is posted, so that the next one does not carry this action again.
void sendHeroRecord(SyncCode action) {
    Player* hero = entities().getMe();
    if (!hero) return;
    hero->addSyncDataActiveSkill(hero->getID(), code(action), 0);
    TeamFightCommands::post_CtoS_MoveOrAttack(hero->getSyncData());
    hero->clearSyncData();
}

bool isTeamMate(int id) {
    return entities().getEntityFromTypeAndID<Player>(EntityType::TeamMate, id) != nullptr;
}

// An id that is not in the list gets the place after the last member: 3 with three members, but 0
// with four, since there are only four spots. An empty list gives 0, which lets init place the
// hero before it checks the members.
std::size_t placeInRoom(int memberId) {
    const auto& members = team().members;
    const auto found = std::ranges::find(members, memberId, &CurPvePlayInfo::id);
    const auto place = static_cast<std::size_t>(found - members.begin());
    return place < std::size(kTeamSpread) ? place : 0;
}

}  // namespace

bool MultiPvEFightLayer::init() {
    if (!initFight()) return false;
    observe(kTeamSyncArrived, &MultiPvEFightLayer::onPvpSyncData);
    observe(kHeroRevived, &MultiPvEFightLayer::roleReviveNotify);
    observe(kPlayersChanged, &MultiPvEFightLayer::onPushBroadcastResp);
    TeamFightCommands::postPVE_ActiveEnd();

    // roleReviveNotify does nothing in any other mode, so this must be set for a revival to be
    // told to the team.
    globals().fightMode = FightMode::MultiPlayerInstance;
    instanceRules_ = true;
    getFightRuleInfo();
    createMap(MapType::TeamScene, team().functionId);
    setFightArea(0, static_cast<float>(static_cast<int>(Helper::visibleSize().width)));

    Player* hero = createFightingHero(bornPointOf(player().uid), player().getDynamicEntityInfo());
    if (!hero) return false;
    hero->setOnline(true);
    hero->setLocalAttacker(true);
    if (const CRoleInfo* role = player().mainHero()) report_.success.heroName = role->name;
    if (team().members.empty()) return false;
    createTeamMates();
    TeamFightCommands::post_StoC_MoveOrAttack();
    setUpReplay();

    // Comes after the hero is made, because initMonsterAI looks him up to set the first target.
    loadMonsterList();
    getFightRuleFromDB(rule_, team().functionId);
    reviseFightRule();
    // The limit is in centiseconds, as readRule stores it.
    clock_.set(rule_.timeLimit);

    askForWave(waves().currentWave());
    playFightingBGMusic();
    reportPlace();
    return true;
}

// Without a time limit there is no other rule than killing them all.
void MultiPvEFightLayer::getFightRuleInfo() {
    getFightRuleFromDB(rule_, team().functionId);
    if (rule_.timeLimit == 0) rule_.type = PassRule::None;
    reviseFightRule();
}

void MultiPvEFightLayer::createTeamMates() {
    for (const CurPvePlayInfo& member : team().members) {
        if (member.id == player().uid) continue;
        // An entity that still holds this id is removed first, so the new figure does not share
        // it.
        entities().removeEntityFromID(member.id);
        Player* mate = createPlayer(member.id, PlayerEntityType{member.occupation}, EntityType::TeamMate,
                                    bornPointOf(member.id), false);
        // A mate whose figure could not be made is not entered in readiness_ either.
        if (!mate) continue;
        mate->setOnline(true);
        mate->setFightStance(true);
        mate->setNameInfo(member.name, member.title, member.level, false);
        mate->createFootNimbus(FootNimbus::First);
        readiness_.expect(member.id);
    }
}

Vec2 MultiPvEFightLayer::bornPointOf(int memberId) const {
    // Every member starts from the same base point, and only his spot in the room moves him. Place
    // 1 adds 90 and 50; the sum is then clamped, so the offset cannot carry him out of the band.
    return layout().clampToBand(getPlayerBornPoint(0, BornFormation::InLine) + kTeamSpread[placeInRoom(memberId)]);
}

// Every monster of every wave is built now and kept off the map until the server spawns it.
void MultiPvEFightLayer::loadMonsterList() {
    std::vector<Wave> waves;
    for (const auto& [index, wave] : team().waves) {
        // A wave gets its entry even if none of its monsters can be built, so the numbers of later
        // waves do not shift. Waves are numbered by their order here, not by index.
        Wave& entries = waves.emplace_back();
        for (const PVEMonsterSingle& values : wave) {
            const auto monster = createMonsterFrom(values, std::to_string(values.resourceId), values.id);
            if (!monster) continue;
            // Its id is the fighter's own, not its kind's.
            monster->getEntityInfo().fightHead = getMonsterHeadByResource(values.resourceId);
            initMonsterAI(values.id, *monster, {});
            for (const auto& [skillId, factor] : values.skillFactors) {
                if (skillId != 0)
                    monster->getSkillInfoExs()[skillId] = {.skillId = skillId, .opened = true, .damageFactor = factor};
            }
            monster->setOnline(true);
            monster->setPassitiveState(true);
            monster->setFacesHeroOnAttack(false);
            monster->setEntityActionType(EntityActionType::Ready);
            // The wave being filled is the last in the list, hence size minus 1. This place is
            // only provisional: a spawn record with coordinates overrides it.
            if (monster->isRandomBorn())
                monster->setPosition(getMonsterBornPoint(static_cast<int>(waves.size()) - 1,
                                                         Chance::below(MapLayout::kMonsterBornSlots)));
            entries.push_back({values.id, monster->isBoss()});
            // The map is keyed by id alone, across all waves, so an id must not occur twice in a
            // fight.
            monsters_[values.id] = monster;
        }
    }
    field_.waves() = InstMonstInfo{std::move(waves), DeathCount::AnyWave};
}

void MultiPvEFightLayer::preloadRes() {
    // The mates are looked up among the registered entities, so their skills are made only if
    // their figures exist by now. A member who lists no skills gets the defaults of his
    // occupation.
    FightingGameLayer::preloadRes();
    for (const CurPvePlayInfo& member : team().members) {
        Player* mate = entities().getEntityFromTypeAndID<Player>(EntityType::TeamMate, member.id);
        if (!mate) continue;
        std::vector<int> skillIds = member.skillIds;
        if (skillIds.empty()) {
            std::vector<SkillInfoEx> defaults;
            getPlayerSkillInfoByOccu(defaults, member.occupation);
            for (const SkillInfoEx& skill : defaults) skillIds.push_back(skill.skillId);
        }
        for (const int id : skillIds) skills().createSkillWithID(mate, id);
    }
}

std::vector<engine::Ref<Player>> MultiPvEFightLayer::teamMates() {
    return entities().getEntitysFromType<Player>(EntityType::TeamMate);
}

// ---- What the others send.

void MultiPvEFightLayer::setUpReplay() {
    // These handlers serve records while acceptsSync_ is true. onPvpSyncData repeats the kill,
    // fall and rise cases for the time when it is false, so a change to one of those belongs in
    // both places.
    replayer_.setGate([this](const OnlineSyncData& record) { return readiness_.admits(record); });
    replayer_.on(SyncCode::MonsterSpawn, [this](const OnlineSyncData& record) {
        createMonstersByIndex(waves().currentWave(), record.entityId, record.x, record.y);
    });
    replayer_.on(SyncCode::MonsterKill, [this](const OnlineSyncData& record) {
        killMonsterByIndexAndUid(waves().currentWave(), record.entityId);
    });
    replayer_.on(SyncCode::LieDownAndHide, [this](const OnlineSyncData& record) { mateFell(record.entityId); });
    replayer_.on(SyncCode::GetUpAndShow, [this](const OnlineSyncData& record) { mateRose(record.entityId); });
    // A team-mate's damage is worked out by his own client: here it is only shown.
    replayer_.setRecode([](int entry, int receiver) {
        return entry == code(SyncCode::Damage) && isTeamMate(receiver) ? code(SyncCode::ShowDamage) : entry;
    });
}

// While the team goes ahead the others' moves are left out, but not the server's word that a monster fell, nor a
// team-mate's fall or rise: a client whose monsters fell before that word came would miss their deaths, and the
// fight could never be won; a go-ahead that waits for a fallen team-mate would never hear that he is up again.
void MultiPvEFightLayer::onPvpSyncData(const OnlineSyncData* record) {
    if (!record) return;
    if (acceptsSync_) return replayer_.replay(*record);
    // One record may hold several entries, and each is looked at by itself. Spawns are among those
    // passed over.
    for (const ArenaSkillInfo& entry : record->skills) {
        switch (SyncCode{entry.code}) {
            case SyncCode::MonsterKill: killMonsterByIndexAndUid(waves().currentWave(), record->entityId); break;
            case SyncCode::LieDownAndHide: mateFell(record->entityId); break;
            case SyncCode::GetUpAndShow: mateRose(record->entityId); break;
            default: break;
        }
    }
}

// readiness_ remembers the fall apart from the figure's own state, and canGoAhead consults both.
void MultiPvEFightLayer::mateFell(int mateId) {
    readiness_.fell(mateId);
    sendSync(mateId, mateId, SyncCode::LieDownAndHide);
}

void MultiPvEFightLayer::mateRose(int mateId) {
    readiness_.rose(mateId);
    sendSync(mateId, mateId, SyncCode::GetUpAndShow);
}

// The leaver goes from the entities and from readiness_ alike, so that neither keeps a member who
// is no longer there.
void MultiPvEFightLayer::onPushBroadcastResp(const NetworkState* state) {
    if (!state || state->code != kPlayerLeft) return;
    const int leaver = CPlayersInfo::getInstance()->lastUid;
    entities().removeEntityFromTypeAndID(EntityType::TeamMate, leaver);
    readiness_.forget(leaver);
}

// ---- Monsters.

void MultiPvEFightLayer::createMonstersByIndex(int wave, int monsterId, int x, int y) {
    InstMonstInfo& runner = field_.waves();
    if (wave >= runner.waveCount()) return checkResult();
    if (wave != runner.currentWave()) return;
    const auto found = monsters_.find(monsterId);
    // The order matters: spawn comes last, so the runner is asked to mark only a known monster of
    // the current wave.
    const bool arrives = found != monsters_.end() && runner.isInCurrentWave(monsterId) && runner.spawn(monsterId);
    // Set even when the monster does not arrive, since any spawn record for the current wave
    // starts it. From here on updateAndCheckMonstersKilled watches the wave.
    runner.setState(WaveState::Running);
    if (!arrives) return;

    Monster& monster = *found->second;
    if (x != OnlineSyncData::kUnset && y != OnlineSyncData::kUnset)
        monster.setPosition({static_cast<float>(x), static_cast<float>(y)});
    monster.enterState<MonsterStateReady>();
    addChild(found->second);
    // Registering is what makes the monster count: stepMonsters and the test for an empty field
    // see only registered ones, not those waiting in monsters_.
    entities().registerEntity(EntityType::Monster, &monster);
}

void MultiPvEFightLayer::killMonsterByIndexAndUid(int wave, int monsterId) {
    InstMonstInfo& runner = field_.waves();
    if (wave >= runner.waveCount()) return checkResult();
    const auto found = monsters_.find(monsterId);
    // Nothing below runs unless the runner accepts the death, so the kill number on show changes
    // only with a counted one.
    if (found == monsters_.end() || !runner.countDeath(monsterId)) return;
    pushUpateKillNum(runner.killed(), rule_.killTarget);

    Monster& monster = *found->second;
    monster.getEntityInfo().life = 0;
    // The death is already counted at this point; a figure that is dying keeps its state instead
    // of starting over.
    if (monster.isDoing(EntityActionType::Dead)) return;
    monster.finishRunningSkill();
    if (common_utils::match_rate(globals().getFightArgc().deadFlyFactor))
        monster.enterState<MonsterStateHitFly>();
    else
        monster.enterState<MonsterStateLieDown>();
    // Steps the new state at once with no time passing. A kill can arrive during the walk, when
    // update returns before stepMonsters.
    monster.update(0);
}

void MultiPvEFightLayer::stepMonsters(float dt) {
    for (const auto& monster : entities().getEntitysFromType<Monster>(EntityType::Monster)) {
        monster->update(dt);
        keepInBand(*monster);
    }
}

// ---- The frame.

void MultiPvEFightLayer::update(float dt) {
    stepHero(dt);
    // During the walk nothing below runs: the clock stands, no result is judged, and a death of
    // the hero is reported on a later frame.
    if (isAutoWalking()) return;
    followHero();
    if (rule_.timeLimit > 0) countDown(dt);
    checkResult();
    updateAndCheckMonstersKilled(dt);
    reportDeath();
}

// The time counts only while monsters are about.
void MultiPvEFightLayer::updateAndCheckMonstersKilled(float dt) {
    InstMonstInfo& runner = field_.waves();
    // A go-ahead that could not start is tried again on each frame. The runner has already
    // advanced, so it must not advance a second time here.
    if (runner.state() == WaveState::GoAheadPending) {
        if (runner.hasWavesLeft()) beginGoAhead();
        return;
    }
    if (runner.state() != WaveState::Running) return;
    if (entities().count(EntityType::Monster) > 0) {
        report_.success.elapsed += dt;
        stepMonsters(dt);
        return;
    }
    // After the last wave there is nothing to advance to, and checkResult settles the fight. With
    // three waves, current wave 1 goes on to 2, while 2 stops here because 2 + 1 is not below 3.
    if (runner.currentWave() + 1 >= runner.waveCount()) return;
    runner.advance();
    beginGoAhead();
}

FightOutcome MultiPvEFightLayer::checkFightResult() const {
    const Player* hero = entities().getMe();
    // A missing hero counts as not dead.
    return Judge::teamOutcome(rule_, waves(), clock_.timeLeft(), hero && hero->isDead());
}

void MultiPvEFightLayer::successOnCurrentLevel() {
    // The stars come from the time spent with monsters on the field, not from the clock. The
    // report must be complete before it is posted.
    report_.success.evaluation = Judge::stars(report_.success.elapsed);
    report_.success.monsterCount = waves().killed();
    if (hud()) report_.success.highestCombo = hud()->highestCombo();
    post(kTeamFightWon, report_.success);
    FightingGameLayer::successOnCurrentLevel();
}

// ---- The way to the next wave, all together.

bool MultiPvEFightLayer::canGoAhead() const {
    using enum EntityActionType;
    const Player* hero = entities().getMe();
    if (!hero || !hero->isDoing(Dead, Ready, Walk)) return false;
    const auto mates = teamMates();
    const auto isDown = [this](const auto& mate) { return mate->isDead() || readiness_.isDown(mate->getID()); };
    // With no mates left this is true, so a hero on his own can go on. Two mates who are both down
    // do not hold him back, but one down and one standing do, until the first is revived or gone.
    if (std::ranges::all_of(mates, isDown)) return true;
    // A fallen figure may get up by itself, but he is still down until his client says that he is revived.
    return std::ranges::all_of(mates, [&](const auto& mate) { return !isDown(mate) && mate->isDoing(Ready, Walk); });
}

void MultiPvEFightLayer::beginGoAhead() {
    // May run on several frames while the go-ahead is pending, so it only sets values that can be
    // set again. finishGoAhead undoes the first two.
    setInputEnabled(false);
    acceptsSync_ = false;
    for (const auto& mate : teamMates()) mate->setFaceDirection(EntityFaceType::Right);
    FightingGameLayer::beginGoAhead();
}

float MultiPvEFightLayer::walkAhead(const GoAhead& way) {
    // Relies on canGoAhead, which refuses without a hero. The time is taken from the hero's place
    // and speed even if he is dead, and the mates walk for the same time, so all arrive together.
    Player& hero = *entities().getMe();
    const float seconds = way.walkSeconds(x(), hero.x(), hero.getMoveSpeed());
    if (!hero.isDead() && way.distanceFor(hero.x()) > 1) walkAlong(hero, way, seconds);
    for (const auto& mate : teamMates()) {
        if (!mate->isDead()) walkAlong(*mate, way, seconds);
    }
    return seconds;
}

void MultiPvEFightLayer::finishGoAhead() {
    FightingGameLayer::finishGoAhead();
    for (const auto& mate : teamMates()) {
        // The mates' own records were left out during the walk, so nothing else has ended it for
        // them.
        if (mate->isDoing(EntityActionType::Walk)) mate->enterState<PlayerStateReady>();
        sendSync(mate->getID(), mate->getID(), SyncCode::Facing, 0);
    }
    reportPlace();
    askForWave(waves().currentWave());
    setInputEnabled(true);
    acceptsSync_ = true;
}

// ---- What the hero tells the others.

void MultiPvEFightLayer::reportPlace() {
    Player* hero = entities().getMe();
    if (!hero) return;
    // This record has no sync code, only the place, cut to whole units.
    hero->addSyncDataActiveSkill(hero->getID(), OnlineSyncData::kUnset, -1, static_cast<int>(hero->x()),
                                 static_cast<int>(hero->y()));
    TeamFightCommands::post_CtoS_MoveOrAttack(hero->getSyncData());
    hero->clearSyncData();
}

void MultiPvEFightLayer::askForWave(int wave) {
    // Waves count from 0 here and from 1 in the request: wave 0 is asked for as 1.
    TeamFightCommands::postPVE_StartAI(wave + 1, team().fightId);
}

void MultiPvEFightLayer::reportDeath() {
    Player* hero = entities().getMe();
    // The flag keeps a dead hero from being reported on every frame; roleReviveNotify clears it,
    // so the next death is told again.
    if (!hero || !hero->isDead() || deathReported_) return;
    sendHeroRecord(SyncCode::LieDownAndHide);
    hero->setVisible(false);
    deathReported_ = true;
}

void MultiPvEFightLayer::roleReviveNotify() {
    if (globals().fightMode != FightMode::MultiPlayerInstance) return;
    sendHeroRecord(SyncCode::GetUpAndShow);
    if (Player* hero = entities().getMe()) hero->setVisible(true);
    deathReported_ = false;
}

// ---- Leaving.

void MultiPvEFightLayer::onExit() {
    // Goes through monsters_ and not the registered entities, so monsters that never came on the
    // map are stopped too. This must happen before the map lets go of them.
    for (const auto& [id, monster] : monsters_) {
        monster->stopAllActions();
        if (FrameAnimationUnit* body = monster->getFrameAnimationUnit()) {
            body->stopAllActions();
            body->removeAllChildren();
        }
    }
    monsters_.clear();
    FightingGameLayer::onExit();
}

}  // namespace oblin
