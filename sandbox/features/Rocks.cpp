/*
 * Keeps a hero's rocks in stacks, sets them into the pieces he wears or takes them out, and merges
 * three of a grade into one of the next. The hero's stacks are known by type and grade, but a
 * piece lists its rocks by goods id, and tbl_bag_rock_init translates between the two. The move
 * and merge handlers make all their checks before the first change, so a refused request leaves
 * the hero as he was.
 */
#include "sandbox/features/Rocks.h"

#include <algorithm>

#include "sandbox/game/Feature.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kRockList = 150;
constexpr int kMoveRock = 151;
constexpr int kMergeRock = 152;
// A limit on different stacks, not on rocks: a stack that exists can still grow when all 80 are
// taken.
constexpr int kKinds = 80;
constexpr int kHoles = 4;
constexpr int kRocksPerMerge = 3;
constexpr int kIntoPiece = 1;

enum MoveRefusal { kNoSuchRock = 2, kRockBagFull = 3, kNoHoleLeft = 4, kTypeSetAlready = 5 };
enum MergeRefusal { kNoBetterGrade = 2, kTooFewToMerge = 3, kNoRoomForMerge = 4 };

/// Null for a kind that the table does not know.
const Json& rockRow(World& world, int type, int grade) {
    // Both overloads select the same columns, so callers read the row alike whether they start
    // from type and grade or from a goods id.
    return world.row("SELECT ID, TYPE, GRADE FROM tbl_bag_rock_init WHERE TYPE = ? AND GRADE = ?", {type, grade});
}

const Json& rockRow(World& world, int goodsId) {
    return world.row("SELECT ID, TYPE, GRADE FROM tbl_bag_rock_init WHERE ID = ?", {goodsId});
}

// The pointer leads into the vector of stacks, so adding or erasing a stack may leave it invalid.
RockStack* stackOf(Hero& hero, int type, int grade) {
    const auto found = std::ranges::find_if(
        hero.workshop.rocks, [&](const RockStack& stack) { return stack.type == type && stack.grade == grade; });
    return found == hero.workshop.rocks.end() ? nullptr : &*found;
}

bool hasRoomFor(const Hero& hero, int type, int grade) {
    return hero.workshop.rocks.size() < kKinds || std::ranges::any_of(hero.workshop.rocks, [&](const RockStack& stack) {
               return stack.type == type && stack.grade == grade;
           });
}

// A new kind is not added once 80 are held, and the caller is not told; move and merge therefore
// ask hasRoomFor first.
void addStack(Hero& hero, int type, int grade, int count) {
    if (RockStack* held = stackOf(hero, type, grade)) return void(held->count += count);
    if (hero.workshop.rocks.size() < kKinds) hero.workshop.rocks.push_back({type, grade, count});
}

// A stack that runs out is removed, which frees its place among the 80. The caller must not use
// `stack` afterwards.
void takeStack(Hero& hero, RockStack& stack, int count) {
    if ((stack.count -= count) <= 0)
        std::erase_if(hero.workshop.rocks, [&](const RockStack& other) { return &other == &stack; });
}

// Searches only what the hero wears, so a piece lying in his bag is not found and move refuses it.
BagGrid* wornPiece(Hero& hero, int instanceId) {
    for (auto& [slot, piece] : hero.worn) {
        if (piece.piece == instanceId && !piece.isEmpty()) return &piece;
    }
    return nullptr;
}

Json list(Session& session, const Json&) {
    Json rocks = Json::array();
    for (const RockStack& stack : session.hero().workshop.rocks)
        rocks.push_back({{"TY", stack.type}, {"GR", stack.grade}, {"N", stack.count}});
    return {{"RES", 0}, {"RL", rocks}};
}

Json move(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int type = request.at("type");
    const int grade = request.at("grade");
    const Json& row = rockRow(session.world, type, grade);
    BagGrid* piece = wornPiece(hero, request.at("eid"));
    if (row.is_null() || !piece) return {{"RES", kNoSuchRock}};
    const int goodsId = row.at("ID");
    if (request.at("to").get<int>() == kIntoPiece) {
        RockStack* stack = stackOf(hero, type, grade);
        if (!stack) return {{"RES", kNoSuchRock}};
        // A piece takes one rock of each type, whatever the grade: with a grade 2 rock set, a
        // grade 5 of the same type is refused. This comes before the count of holes, so a full
        // piece that has the type answers kTypeSetAlready.
        const bool typeSet = std::ranges::any_of(piece->rocks, [&](int rock) {
            const Json& set = rockRow(session.world, rock);
            return !set.is_null() && set.at("TYPE").get<int>() == type;
        });
        if (typeSet) return {{"RES", kTypeSetAlready}};
        if (piece->rocks.size() >= kHoles) return {{"RES", kNoHoleLeft}};
        takeStack(hero, *stack, 1);
        piece->rocks.push_back(goodsId);
    } else {
        const auto set = std::ranges::find(piece->rocks, goodsId);
        if (set == piece->rocks.end()) return {{"RES", kNoSuchRock}};
        // Asked before the rock leaves the piece; otherwise addStack could drop it and it would be
        // in neither place.
        if (!hasRoomFor(hero, type, grade)) return {{"RES", kRockBagFull}};
        piece->rocks.erase(set);
        addStack(hero, type, grade, 1);
    }
    return {{"RES", 0}};
}

Json merge(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int type = request.at("type");
    const int grade = request.at("grade");
    RockStack* stack = stackOf(hero, type, grade);
    if (!stack || stack->count < kRocksPerMerge) return {{"RES", kTooFewToMerge}};
    if (rockRow(session.world, type, grade + 1).is_null()) return {{"RES", kNoBetterGrade}};
    // The three that leave make room when they are the last of their kind.
    if (stack->count > kRocksPerMerge && !hasRoomFor(hero, type, grade + 1)) return {{"RES", kNoRoomForMerge}};
    // Taking comes before adding. With 80 kinds and exactly three rocks in this stack, the stack
    // goes, 79 remain and the better rock fits. The other order would find no place for it, or
    // might move the vector under `stack`.
    takeStack(hero, *stack, kRocksPerMerge);
    addStack(hero, type, grade + 1, 1);
    return {{"RES", 0}};
}

}  // namespace

// Goes by the number range alone, both ends included; an id may pass here and still have no row in
// the table.
bool isRock(int goodsId) {
    return goodsId >= 1200000 && goodsId <= 1299999;
}

// Ids without a row and counts of 0 or less change nothing.
void addRocks(World& world, Hero& hero, int goodsId, int count) {
    const Json& row = rockRow(world, goodsId);
    if (!row.is_null() && count > 0) addStack(hero, row.at("TYPE"), row.at("GRADE"), count);
}

int rocksHeld(World& world, const Hero& hero, int goodsId) {
    const Json& row = rockRow(world, goodsId);
    if (row.is_null()) return 0;
    const auto found = std::ranges::find_if(hero.workshop.rocks, [&](const RockStack& stack) {
        return stack.type == row.at("TYPE").get<int>() && stack.grade == row.at("GRADE").get<int>();
    });
    return found == hero.workshop.rocks.end() ? 0 : found->count;
}

// Stacks are appended as they come, so the rowid order is also the order in which a new hero sees
// them in the list.
void packStartingRocks(World& world, Hero& hero) {
    for (const Json& row : world.rows("SELECT GOODS, COUNT FROM srv_starting_rocks ORDER BY rowid"))
        addRocks(world, hero, row.at("GOODS"), row.at("COUNT"));
}

Feature rockFeature() {
    return {.commands = {{kRockList, list}, {kMoveRock, move}, {kMergeRock, merge}}};
}

}  // namespace sandbox
