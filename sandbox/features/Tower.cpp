// The climbing tower: three palaces of 36 floors, climbed one floor after another in one fight. An award challenge
// pays for each floor won; a few a day are free and a few more can be bought.
#include <algorithm>

#include "sandbox/features/Goods.h"
#include "sandbox/features/Instances.h"
#include "sandbox/features/Rankings.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

// Highest palace number too: floorWon never opens a palace beyond it, and kExtraSeconds holds one
// entry for each.
constexpr int kPalaces = 3;
constexpr int kFloorsPerPalace = 36;
constexpr int kChallengesPerDay = 2;
constexpr int kPurchasesPerDay = 4;
constexpr int kAwardMode = 1;
constexpr int kPracticeMode = 2;
constexpr int kFloorSeconds = 90;
/// The extra time in a palace's crate, as its supply says.
constexpr int kExtraSeconds[kPalaces] = {10, 20, 30};

enum Refusal { kShort = 1, kNotAllowed = 2 };

// Levels count on through the palaces from 1, so palace 2 begins at 36 * 1 + 1 = 37 and palace 3
// at 73.
int firstLevelOf(int palace) {
    return kFloorsPerPalace * (palace - 1) + 1;
}

// The way back from a level to its floor within the palace: level 40 in palace 2 is floor 4.
int floorOf(int level, int palace) {
    return level - kFloorsPerPalace * (palace - 1);
}

// A request must name the palace and level that the server holds. A missing P or L reads as 0,
// which matches no climb that start has set up, and a win sent twice is refused because the first
// has already moved the level on.
bool isClimbing(const TowerClimb& climb, const Json& request) {
    return climb.mode != 0 && request.value("P", 0) == climb.palace && request.value("L", 0) == climb.level;
}

const Json& palaceRow(World& world, int palace) {
    return world.row("SELECT * FROM srv_tower_palace WHERE PALACE = ?", {palace});
}

/// Where the floor's monsters stand, spread over the one screen that a floor is.
std::pair<int, int> spotOf(int index) {
    // The remainders keep x within 420 to 759 and y within 40 to 189, and an index gets the same
    // spot each time: index 4 gives 420 + 388 % 340 = 468 and 40 + 212 % 150 = 102.
    return {420 + (index * 97) % 340, 40 + (index * 53) % 150};
}

Json monstersOf(World& world, int palace, int level) {
    const Json& row = palaceRow(world, palace);
    const int floor = floorOf(level, palace);
    // One monster more for each MORE_EVERY floors, up to MOST. With 3 at first, one more every 6
    // and 8 at most, floor 20 has 3 + 20 / 6 = 6. MORE_EVERY and BOSS_EVERY both divide, so
    // neither may be 0 in the table.
    const int count = std::min<int>(row.at("FIRST_COUNT").get<int>() + floor / row.at("MORE_EVERY").get<int>(),
                                    row.at("MOST").get<int>());
    // The monsters gain a level every fourth floor: floor 3 adds nothing, floor 4 adds 1, floor 36
    // adds 9.
    const int strength = row.at("LEVEL").get<int>() + floor / 4;
    std::vector<int> ids;
    for (const std::string& id : split(row.at("MONSTERS").get<std::string>(), ',')) ids.push_back(std::stoi(id));
    Json monsters = Json::array();
    for (int index = 0; index < count; ++index) {
        // Only the first place can hold the boss; the other places go through the listed ids in
        // turn.
        const bool boss = index == 0 && floor % row.at("BOSS_EVERY").get<int>() == 0;
        const int id = boss ? row.at("BOSS").get<int>() : ids[static_cast<std::size_t>(index) % ids.size()];
        const Json& monsterRow = world.row("SELECT * FROM tbl_monster_conf WHERE ID = ?", {id});
        // An id without a row leaves its place empty, so the list can be shorter than count.
        if (monsterRow.is_null()) continue;
        const auto [x, y] = spotOf(index);
        monsters.push_back(monsterOf(world, monsterRow, strength));
        monsters.back().update({{"INDEX", 1}, {"X", x}, {"Y", y}});
    }
    return monsters;
}

/// Every floor pays the palace's award; every sixth its larger one.
Goods awardOf(World& world, int palace, int level) {
    const Json& row = palaceRow(world, palace);
    return goodsOf(row.at(floorOf(level, palace) % 6 == 0 ? "SIXTH_AWARD" : "AWARD"));
}

/// A hero's best is kept whether the climb goes on or ends.
void keepBest(TowerClimb& climb, int level) {
    // The two bests rise independently and may come from different climbs: a high climb with a
    // poor score raises only the level.
    climb.bestScore = std::max(climb.bestScore, climb.score);
    climb.bestLevel = std::max(climb.bestLevel, level);
}

Json state(Session& session, const Json&) {
    const TowerClimb& climb = session.hero().tower;
    return {{"RES", 0},
            {"HS", climb.bestScore},
            {"ID", climb.bestLevel},
            {"TR", towerRankOf(session.server, session.hero().uid)},
            {"C", climb.challengesLeft},
            {"P", climb.highestPalace},
            {"BC", climb.bought}};
}

Json buy(Session& session, const Json&) {
    Hero& hero = session.hero();
    // Prices are numbered from 1, so with one purchase made the next looks up PURCHASE 2. A
    // missing price is refused before anything is charged.
    if (hero.tower.bought >= kPurchasesPerDay) return {{"RES", kNotAllowed}, {"C", hero.tower.challengesLeft}};
    const Json& price =
        session.world.row("SELECT YUANBAO FROM srv_tower_price WHERE PURCHASE = ?", {hero.tower.bought + 1});
    // Charging replaces the whole hero, so he is looked up again after it.
    if (price.is_null() || charge(hero, {{kYuanbao, price.at("YUANBAO").get<int>()}}) != 0)
        return {{"RES", kShort}, {"C", session.hero().tower.challengesLeft}};
    // Counted only after the charge went through, so a refused payment changes neither number.
    TowerClimb& climb = session.hero().tower;
    ++climb.bought;
    ++climb.challengesLeft;
    return {{"RES", 0}, {"C", climb.challengesLeft}};
}

Json start(Session& session, const Json& request) {
    TowerClimb& climb = session.hero().tower;
    const int mode = request.at("T") == kAwardMode ? kAwardMode : kPracticeMode;
    const int palace = request.at("P");
    if (palace < 1 || palace > climb.highestPalace) return {{"RES", kNotAllowed}};
    if (mode == kAwardMode && climb.challengesLeft <= 0) return {{"RES", kShort}};
    // The challenge is spent on starting, so losing or leaving at the first floor does not give it
    // back. Practice spends none.
    if (mode == kAwardMode) --climb.challengesLeft;
    climb.mode = mode;
    climb.palace = palace;
    climb.level = firstLevelOf(palace);
    climb.score = 0;
    // 0 means that the floor's clock is not running, and floorWon accepts no win until
    // fightStarted has set it.
    climb.floorStartedAt = 0;
    climb.timeAdded = false;
    return {{"RES", 0}, {"L", climb.level}};
}

Json floorMonsters(Session& session, const Json& request) {
    TowerClimb& climb = session.hero().tower;
    if (!isClimbing(climb, request)) return {{"RES", kNotAllowed}};
    // Asking for a floor's monsters stops its clock and makes the extra time available again;
    // fightStarted must follow before the floor can be won.
    climb.floorStartedAt = 0;
    climb.timeAdded = false;
    const Json monsters = monstersOf(session.world, climb.palace, climb.level);
    return {{"RES", 0},          {"LT", kFloorSeconds},
            {"P", climb.palace}, {"MC", std::max<int>(1, static_cast<int>(monsters.size()))},
            {"L", climb.level},  {"MS", monsters}};
}

Json fightStarted(Session& session, const Json&) {
    TowerClimb& climb = session.hero().tower;
    if (climb.mode != 0) climb.floorStartedAt = session.server.now();
    return kNoReply;
}

/// The score of a floor: its kills, and what was left of its time.
int scoreOf(const Json& request, int seconds, const TowerClimb& climb) {
    // With 5 in SM, 1 in BM, 40 seconds and no extra time, the score is 50 + 100 + 100 + 2 * 50 =
    // 350. Negative counts and overrun time add 0, so a won floor scores at least 50.
    const int extra = climb.timeAdded ? kExtraSeconds[climb.palace - 1] : 0;
    return 50 + 20 * std::max(0, request.value("SM", 0)) + 100 * std::max(0, request.value("BM", 0)) +
           2 * std::max(0, kFloorSeconds + extra - seconds);
}

Json floorWon(Session& session, const Json& request) {
    Hero& hero = session.hero();
    TowerClimb& climb = hero.tower;
    if (!isClimbing(climb, request) || climb.floorStartedAt == 0) return {{"RES", kShort}};
    const int seconds = static_cast<int>(session.server.now() - climb.floorStartedAt);
    const int score = scoreOf(request, seconds, climb);
    // Read before keepBest, which lifts the best score to at least climb.score; compared with
    // that, RB could never be 1.
    const int record = climb.bestScore;
    const int level = climb.level;
    const bool last = floorOf(level, climb.palace) == kFloorsPerPalace;
    climb.score += score;
    keepBest(climb, level);
    // Winning floor 36 of palace 1 opens palace 2. In palace 3 the number stays at 3, and winning
    // an earlier palace again never lowers it.
    if (last) climb.highestPalace = std::max(climb.highestPalace, std::min(climb.palace + 1, kPalaces));
    Json reply{{"RES", 0},           {"SC", score},
               {"RS", record},       {"T", seconds},
               {"TS", climb.score},  {"NL", last ? -1 : level + 1},
               {"TL", last ? 1 : 0}, {"RB", climb.score > record ? 1 : 0}};
    climb.level = level + 1;
    climb.floorStartedAt = 0;
    if (climb.mode == kAwardMode) {
        // The award goes by the floor just won; climb.level already stands one higher.
        const Goods award = awardOf(session.world, climb.palace, level);
        // Granting may replace the hero, so the climb is not used after it.
        grant(session.world, hero, award);
        reply["A"] = goodsList(award);
    }
    return reply;
}

Json floorLost(Session& session, const Json& request) {
    TowerClimb& climb = session.hero().tower;
    if (!isClimbing(climb, request)) return {{"RES", kShort}};
    // The floor was lost, so the best level can only be the one below it. On level 1 that is 0,
    // which raises nothing.
    keepBest(climb, climb.level - 1);
    const Json reply{{"RES", 0}, {"SC", 0}, {"TS", climb.score}};
    climb.mode = 0;
    return reply;
}

Json addTime(Session& session, const Json&) {
    TowerClimb& climb = session.hero().tower;
    // Allowed once a floor and only while its clock runs; scoreOf then counts the added seconds as
    // time of the floor.
    if (climb.mode == 0 || climb.floorStartedAt == 0 || climb.timeAdded) return {{"RES", kNotAllowed}};
    climb.timeAdded = true;
    return {{"RES", 0}, {"S", kExtraSeconds[climb.palace - 1]}};
}

Json leave(Session& session, const Json&) {
    // Ending the mode is enough, since floorWon has kept the bests after each floor.
    session.hero().tower.mode = 0;
    return kNoReply;
}

}  // namespace

Feature towerFeature() {
    return {.commands = {{4400, state},
                         {4401, buy},
                         {4402, start},
                         {4403, floorMonsters},
                         {4404, floorWon},
                         {4405, floorLost},
                         {4406, addTime},
                         {4408, leave},
                         {4409, fightStarted}},
            .newDay = [](Hero& hero, Server&) {
                // Set and not added to, so challenges left from the day before, bought ones
                // included, do not carry over.
                hero.tower.challengesLeft = kChallengesPerDay;
                hero.tower.bought = 0;
            }};
}

}  // namespace sandbox
