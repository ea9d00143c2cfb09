/*
 * Runs a hero through an instance: lists a city's instances, takes stamina on entry, hands out the
 * monsters, and pays for a win. hero.run ties the requests together: enter sets it, claim accepts
 * that same id and clears it, and leaveRun drops it. hero.stars holds the best rating for each
 * instance won; it opens the instances that depend on them and tells a first clear from a repeat.
 * The rewards shown and those granted both come from yieldOf, so they cannot drift apart.
 */
#include "sandbox/features/Instances.h"

#include "sandbox/features/Attributes.h"
#include "sandbox/features/Bag.h"
#include "sandbox/features/Stamina.h"
#include "sandbox/features/Tasks.h"
#include "sandbox/features/Team.h"
#include "sandbox/features/Today.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

/// With the experience of its task, the first clearing of an instance makes a level.
constexpr int kExperiencePerLevel = 20;
constexpr int kCoinPerLevel = 120;
constexpr int kYueliPerLevel = 10;
constexpr int kYuanbaoPerRevive = 10;

constexpr int kMonstersAtOnce = 5;
constexpr int kScreenWidth = 800;
/// Where in its wave's screen each of the first monsters waits: in front of the hero, and clear of the stick and the
/// skill buttons. The others come from either side as the fight goes on.
constexpr std::array<std::pair<int, int>, 3> kAmbush{{{500, 110}, {420, 55}, {460, 170}}};
// Machines of a wave share this one spot and use up none of the ambush places.
constexpr std::pair kMachineSpot{430, 120};
constexpr int kMachine = 3;

enum EnterResult { kTooTired = 1, kLocked = 2 };

// The row is null for an unknown id or one without a city. isOpen tests for that; the others read
// columns at once and need an id known to exist.
const Json& rowOf(World& world, int instance) {
    return world.row("SELECT * FROM tbl_level WHERE ID = ? AND CITY_ID > 0", {instance});
}

// A PRE_ID of 0 asks for nothing. With a PRE_ID of 7 the instance opens once 7 is among the hero's
// stars, whatever the rating.
bool isOpen(World& world, const Hero& hero, int instance) {
    const Json& row = rowOf(world, instance);
    return !row.is_null() && (row.at("PRE_ID") == 0 || hero.stars.contains(row.at("PRE_ID")));
}

Json certainAwards(World& world, int instance) {
    return Json::array({{{"type", 0}, {"detail", goodsList(yieldOf(world, instance))}}});
}

// The piece for the hero's class that an instance's first clear puts into the bag, as the win lists what it placed:
// {"mid" goods, "gid" grid}.
Json firstClearGear(World& world, Hero& hero, int instance) {
    Json placed = Json::array();
    for (const Json& row : world.rows("SELECT GOODS FROM srv_first_clear_gear WHERE INSTANCE = ? AND JOB = ?",
                                      {instance, hero.occupation})) {
        const int goods = row.at("GOODS");
        // A grid of 0 counts as not placed, and such a piece is left out of the list.
        if (const int grid = placeInBag(hero, goods, 1)) placed.push_back({{"mid", goods}, {"gid", grid}});
    }
    return placed;
}

// INDEX counts the waves from 1 straight through all stages, while the position comes from the
// row's own WAVE: wave 3 begins at x 1600, so its first ordinary monster waits at 2100, 110.
Json monstersOf(World& world, int instance) {
    Json monsters = Json::array();
    int index = 0;
    for (const Json& wave : world.rows("SELECT * FROM srv_wave WHERE INSTANCE = ? ORDER BY STAGE, WAVE", {instance})) {
        const int left = (wave.at("WAVE").get<int>() - 1) * kScreenWidth;
        ++index;
        for (std::size_t place = 0; const int id : idList(wave.at("MONSTERS"))) {
            const Json& row = world.row("SELECT * FROM tbl_monster_conf WHERE ID = ?", {id});
            Json& monster = monsters.emplace_back(monsterOf(world, row, rowOf(world, instance).at("LEVEL_NUM")));
            monster.update({{"INDEX", index}, {"X", 0}, {"Y", 0}});
            const bool isMachine = row.at("TYPE") == kMachine;
            // Once the three places are taken, further ordinary monsters keep X and Y at 0. Of
            // five ordinary ones and a machine, three get ambush places, the machine its spot, and
            // two stay at 0, 0.
            if (!isMachine && place == kAmbush.size()) continue;
            const auto [x, y] = isMachine ? kMachineSpot : kAmbush[place++];
            monster.update({{"X", left + x}, {"Y", y}});
        }
    }
    return monsters;
}

Json list(Session& session, const Json& request) {
    const Hero& hero = session.hero();
    const int city = request.at("id");
    Json instances = Json::array();
    for (const Json& row : session.world.rows("SELECT ID FROM tbl_level WHERE CITY_ID = ? AND CITY_ID > 0", {city})) {
        const int id = row.at("ID");
        instances.push_back({{"id", id},
                             {"status", isOpen(session.world, hero, id) ? 1 : 0},
                             {"eva", hero.stars.contains(id) ? hero.stars.at(id) : 0},
                             {"award", certainAwards(session.world, id)}});
    }
    // A city with no instances, or a city id of 0 or less, gives an empty list and res 1.
    return {{"res", instances.empty() ? 1 : 0}, {"id", city}, {"il", instances}};
}

Json enter(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int id = request.at("id");
    if (!isOpen(session.world, hero, id)) return {{"res", kLocked}};
    if (hero.stamina < kStaminaPerRun) return {{"res", kTooTired}};
    // Stamina is spent on entering, not on winning, and leaveRun gives none back.
    hero.stamina -= kStaminaPerRun;
    hero.run = id;
    session.view.hasEnteredGame = true;
    return {{"res", 0},
            {"TL", rowOf(session.world, id).at("TIMELIMIT")},
            {"MC", kMonstersAtOnce},
            {"MONSTERS", monstersOf(session.world, id)}};
}

Json claim(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int id = request.at("id");
    // The test for 0 matters: without it, a claim for id 0 would match a hero who is in no run.
    if (hero.run == 0 || hero.run != id) return {{"res", 1}};
    // Read before win, which enters the instance in hero.stars and would make every clear look
    // like a repeat.
    const bool firstClear = !hero.stars.contains(id);
    // The rating is the client's word, so it is held between 1 and kMostStars; a won run counts at
    // least 1.
    win(session.world, hero, id, std::clamp(request.at("eva").get<int>(), 1, kMostStars));
    // Clearing the run makes one entry pay once: a second claim is refused above.
    hero.run = 0;
    return {{"res", 0},
            {"AWARD", certainAwards(session.world, id)},
            {"el", firstClear ? firstClearGear(session.world, hero, id) : Json::array()}};
}

Json revive(Session& session, const Json& request) {
    Hero& hero = session.hero();
    if (hero.run == 0 && !isInTeamFight(session)) return {{"res", 1}};
    // Any t other than 0 asks for a paid revive, which leaves the free ones untouched. A true
    // result from charge is answered as a refusal.
    if (request.at("t") != 0) return {{"res", charge(hero, {{kYuanbao, kYuanbaoPerRevive}}) ? 1 : 0}};
    if (hero.freeRevives == 0) return {{"res", 1}};
    --hero.freeRevives;
    return {{"res", 0}};
}

}  // namespace

// One attack value fills all three kinds of attack, and one defence value all three kinds of
// defence. Machines get 0 for every reaction to a blow, other monsters 1.
Json monsterOf(World& world, const Json& row, int level) {
    const auto [life, attack, defence] = Strength(world, level, row);
    Json monster{{"ID", row.at("ID")}, {"TY", row.at("TYPE")},     {"LEVEL", level},
                 {"LIFE", life},       {"SPEED", row.at("SPEED")}, {"PA", row.at("PA")}};
    for (const char* key : {"N_ATK", "S_ATK", "M_ATK"}) monster[key] = attack;
    for (const char* key : {"N_DEF", "S_DEF", "M_DEF"}) monster[key] = defence;
    for (const char* rating :
         {"ANTI_OB", "OUTBREAK", "TOUGH", "HIT", "DODGE", "RESIST", "PIERCE", "BISHA", "ADDHURT", "DECHURT"}) {
        monster[rating] = 0.0;
    }
    // The ways in which a blow may throw it about.
    for (const char* reaction : {"IF", "IDA", "IJ", "ITK", "IT", "SJ"})
        monster[reaction] = row.at("TYPE") == kMachine ? 0 : 1;
    return monster;
}

// Scales with the instance's level: level 5 yields 600 coins, 50 yueli, 100 experience and one
// piece of DROP_ID.
Goods yieldOf(World& world, int instance) {
    const Json& row = rowOf(world, instance);
    const int level = row.at("LEVEL_NUM");
    return {{kCoin, kCoinPerLevel * level},
            {kYueli, kYueliPerLevel * level},
            {kExperience, kExperiencePerLevel * level},
            {row.at("DROP_ID").get<int>(), 1}};
}

void win(World& world, Hero& hero, int instance, int stars) {
    grant(world, hero, yieldOf(world, instance));
    // The lookup creates a missing entry as 0, so a first win stores its own rating, and a later 2
    // does not lower a 3.
    hero.stars[instance] = std::max(hero.stars[instance], stars);
    creditTasks(world, hero, instance);
    countToday(world, hero, Deed::InstanceWon);
}

Json leaveRun(Session& session, const Json&) {
    session.hero().run = 0;
    return kNoReply;
}

Feature instanceFeature() {
    return {.commands = {{110, list}, {112, enter}, {113, claim}, {114, leaveRun}, {115, revive}}};
}

}  // namespace sandbox
