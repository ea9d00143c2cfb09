/*
 * Sets the stage for fights in tests: the constructor prepares the globals, a hero profile with
 * the skills of the table, and an empty map. Tests then add fighters, which become children of the
 * map and are also registered with the shared entity manager, through which the map steps and
 * sorts them each frame. restart() purges the shared managers and swaps in a new map, so pointers
 * to earlier fighters, hero included, must not be used until fighters are added again.
 */
#include "Field.h"

#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/PropertyList.h"
#include "model/player/CPersonalInfo.h"
#include "world/ai/AIProperty.h"
#include "world/entity/HeroClass.h"
#include "world/skill/SkillManager.h"
#include "world/skill/SkillTables.h"

namespace oblin::test {
namespace {

// Bounds the monsters' AI and is also the height from which the draw order is counted.
constexpr AIBox kMeadow{.height = 225, .width = 800};

// Both sides get the same figures: 120 attack less 20 defence is the 100 of kHit, so the three
// must change together.
DynamicEntityInfo fighter(AttributeKind kind, int life) {
    return {.kind = kind,
            .level = 1,
            .maxLife = life,
            .life = life,
            .maxMorale = 100,
            .morale = 100,
            .attack = {120, 120, 120},
            .defence = {20, 20, 20}};
}

// Skills are created for an entity, so they go before the entities.
void leaveMap() {
    SkillManager::purgeSharedSkillManager();
    EntityManager::purgeSharedEntityManager();
}

}  // namespace

bool TestMap::init() {
    becomeCurrentMap(*this);
    addChild(engine::create<engine::ColorLayer>(Color{96, 140, 84}, Phone::kScreen), -999);
    scheduleUpdate();
    return true;
}

void TestMap::update(float dt) {
    MessageDispatcher::instance()->dispatchDelayedMessage();
    for (const EntityType type : {EntityType::Me, EntityType::Monster, EntityType::Machine}) {
        for (const auto& entity : entities().getEntitysFromType(type)) entity->update(dt);
    }
    // A lower y is nearer: y 20 gives z 205 and is drawn over y 100 with z 125.
    for (const auto& entity : entities().getAllEntitys()) entity->setZ(kMeadow.height - static_cast<int>(entity->y()));
}

Field::Field() {
    globals().inCity = false;
    globals().initFightArgcFromDB();
    player().uid = kHeroId;
    player().heroes = {{.name = "Wren", .level = 7}};
    for (const sql::Row& row : db().query("SELECT ID FROM tbl_skill_conf")) {
        player().skills[row.getInt(0)] = {.skillId = row.getInt(0), .damageFactor = 1};
    }
    restart();
}

Field::~Field() {
    leaveMap();
}

void Field::restart() {
    leaveMap();
    if (map) map->removeFromParent();
    map = game.show(engine::create<TestMap>());
}

Player* Field::addHero(PlayerEntityType type, Vec2 at) {
    return hero = addPlayer(kHeroId, EntityType::Me, type, at);
}

Player* Field::addPlayer(int id, EntityType kind, PlayerEntityType type, Vec2 at) {
    Player* added = map->addChild(Player::createPlayer(id, heroClassOf(type)->body, type, false));
    added->setPosition(at);
    added->setEntityInfo(fighter(AttributeKind::LocalPlayer, 10'000));
    // Keeps morale exact, so a test sees only what blows and skills add or take.
    added->setMoraleRegeneration(false);
    entities().registerEntity(kind, added);
    return added;
}

Monster* Field::addMonster(int roleId, Vec2 at, int life) {
    constexpr AttributeKind kKinds[] = {AttributeKind::Monster, AttributeKind::Boss, AttributeKind::Machine};
    const auto row = db().first("SELECT * FROM tbl_monster_conf WHERE ID=@id", roleId);
    Monster* monster = map->addChild(Monster::createMonster(kFigureFolder, row.getText("RID"), Monster::nextID(), at));
    // TYPE counts from 1: 1, 2 and 3 pick Monster, Boss and Machine, and another value would read
    // outside the array.
    monster->setEntityInfo(fighter(kKinds[row.getInt("TYPE") - 1], life));
    monster->setEntityRect(engine::parseRect(row.getText("ENTITY_RECT")));
    monster->setMoveSpeed(row.getFloat("SPEED"));
    monster->setFacesHeroOnAttack(!monster->isMachine());
    Skills::getSkillExtraInfosByRoleID(roleId, &monster->getSkillInfoExs());
    for (const auto& [skillId, skill] : monster->getSkillInfoExs()) skills().createSkillWithID(monster, skillId);
    // The listed skill's id comes from the role, 4002 giving 40022. An empty juegong sets the
    // skill chance to 0, whatever SKILLRATE says.
    monster->initAI({.ownerId = monster->getID(),
                     .position = {static_cast<int>(at.x), static_cast<int>(at.y)},
                     .targets = {kHeroId},
                     .skills = {{{roleId * 10 + 2, 7}}},
                     .normalSkill = row.getInt("pugong"),
                     .skillChance = row.getText("juegong").empty() ? 0 : row.getInt("SKILLRATE"),
                     .box = kMeadow,
                     .pathTime = row.getInt("PATHTIME"),
                     .alarmRadius = row.getInt("ALARMRADIU"),
                     .attackChance = row.getInt("ATTACKRATE"),
                     .attackWait = row.getInt("ATTACKWAIT"),
                     .waitChance = row.getInt("WAITRATE"),
                     .readyWait = row.getInt("READYWAIT"),
                     .speed = monster->getMoveSpeed()});
    entities().registerEntity(monster->isMachine() ? EntityType::Machine : EntityType::Monster, monster);
    monster->enterState<MonsterStateReady>();
    return monster;
}

bool Field::becomes(const DynamicEntity* entity, Action action, double seconds) {
    return game.waitUntil([&] { return entity->isDoing(action); }, seconds);
}

// Looks once a frame, 180 times for 3 seconds, and notes an action only when it differs from the
// last one noted. The weak reference ends the loop when the entity goes.
std::vector<EntityActionType> Field::watch(DynamicEntity* entity, double seconds) {
    const engine::Weak<DynamicEntity> watched = entity;
    std::vector<Action> seen;
    for (int frame = 0; watched && frame < seconds * 60; ++frame, game.step()) {
        if (seen.empty() || !watched->isDoing(seen.back())) seen.push_back(watched->getEntityActionType());
    }
    return seen;
}

// fighter() makes life equal to maxLife, so this is 0 until something lowers the life.
int Field::lifeLost(const DynamicEntity* entity) {
    return entity->getEntityInfo().maxLife - entity->getEntityInfo().life;
}

}  // namespace oblin::test
