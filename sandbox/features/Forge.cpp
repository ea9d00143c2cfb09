// The forge: reinforcing a worn piece for coins under a shared cool-down, paying the cool-down off, and rebuilding or
// upgrading a piece into another by a rule of the rebuild table.
#include <algorithm>

#include "sandbox/features/Bag.h"
#include "sandbox/features/Goods.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kReinforceState = 140;
constexpr int kReinforce = 141;
constexpr int kRefinePanel = 142;
constexpr int kRefine = 143;
constexpr int kClearCoolTime = 145;

// The number that must be among the hero's functions before he may reinforce.
constexpr int kForgeFunction = 4;
/// A cool-down above this locks the forge.
constexpr std::int64_t kLockAbove = 1799;

enum ReinforceRefusal {
    kForgeClosed = 1,
    kNoSuchPiece = 2,
    kTooFewCoins = 3,
    kTooFewYuanbao = 4,
    kAtHeroLevel = 5,
    kLocked = 11
};
enum RefineRefusal { kNoRule = 4, kHeroTooYoung = 5, kTooFewMaterials = 7, kTooFewToKeepLevel = 9 };
constexpr int kClearTooFewYuanbao = 1;

// Takes either a JSON boolean or a number, where anything but 0 means yes.
bool flagOf(const Json& request, const char* key) {
    const Json& flag = request.at(key);
    return flag.is_boolean() ? flag.get<bool>() : flag.get<int>() != 0;
}

// Searches only what the hero wears, so a piece in the bag counts as not found. The pointer leads
// into the hero and must be fetched again after a charge.
BagGrid* wornPiece(Hero& hero, int instanceId) {
    for (auto& [slot, piece] : hero.worn) {
        if (piece.piece == instanceId && !piece.isEmpty()) return &piece;
    }
    return nullptr;
}

const Json& pieceRow(World& world, int goodsId) {
    return world.row("SELECT QUALITY, POSITION, COOLTIME, NEEDL FROM tbl_bag_equipmaterial_conf WHERE ID = ?",
                     {goodsId});
}

/// The cool-down runs on the server's clock, and the lock ends with it.
std::int64_t coolDownLeft(Session& session) {
    Workshop& workshop = session.hero().workshop;
    const std::int64_t left = std::max<std::int64_t>(0, workshop.reinforceReadyAt - session.server.now());
    // No timer lifts the lock; it goes when someone asks for the time left. Code that reads
    // reinforceLocked must therefore call coolDownLeft first, or it may see a lock that has run
    // out.
    if (left == 0) workshop.reinforceLocked = false;
    return left;
}

Json reinforceState(Session& session, const Json&) {
    const std::int64_t left = coolDownLeft(session);
    return {
        {"RES", 0}, {"CTM", static_cast<std::int32_t>(left)}, {"IC", session.hero().workshop.reinforceLocked ? 1 : 0}};
}

Json reinforce(Session& session, const Json& request) {
    Hero& hero = session.hero();
    BagGrid* piece = wornPiece(hero, request.at("EID"));
    if (!piece || pieceRow(session.world, piece->goods).is_null()) return {{"RES", kNoSuchPiece}};
    const Json& row = pieceRow(session.world, piece->goods);
    if (!hero.functions.contains(kForgeFunction)) return {{"RES", kForgeClosed}};
    // A piece can reach the hero's level but not pass it: at hero level 20, a piece of level 19
    // may still rise to 20.
    if (piece->level >= hero.level) return {{"RES", kAtHeroLevel}};
    const std::int64_t left = coolDownLeft(session);
    if (hero.workshop.reinforceLocked) return {{"RES", kLocked}};
    const Json& cost = session.world.row(
        "SELECT COST, ZK_COST, ZK_YUANBAO FROM tbl_equip_reinforce_conf WHERE LEVEL = ? AND QUALITY = ? AND POSITION = "
        "?",
        {piece->level, row.at("QUALITY").get<int>(), row.at("POSITION").get<int>()});
    // No cost row for this level, quality and position means the piece cannot go higher, and it
    // gets the same answer as a piece at the hero's level.
    if (cost.is_null()) return {{"RES", kAtHeroLevel}};
    // With IS_ZK set, the price is ZK_COST in coins plus ZK_YUANBAO in yuanbao instead of COST in
    // coins alone.
    const Goods price = flagOf(request, "IS_ZK") ? Goods{{kCoin, cost.at("ZK_COST")}, {kYuanbao, cost.at("ZK_YUANBAO")}}
                                                 : Goods{{kCoin, cost.at("COST")}};
    // charge returns 0 when paid and otherwise the good that is lacking, which picks the refusal.
    if (const int lacking = charge(hero, price); lacking != 0)
        return {{"RES", lacking == kCoin ? kTooFewCoins : kTooFewYuanbao}};
    // Charging replaces the whole hero, and the piece with him.
    piece = wornPiece(hero, request.at("EID"));
    ++piece->level;
    // The new cool-down is added to what is left, so reinforcing may go on until the sum passes
    // 1799. With 1400 left and COOLTIME 300 the sum is 1700 and the forge stays open; with 1500
    // left it is 1800 and the forge locks until the whole cool-down has run out or is paid off.
    const std::int64_t after = left + row.at("COOLTIME").get<int>();
    hero.workshop.reinforceReadyAt = session.server.now() + after;
    if (after > kLockAbove) hero.workshop.reinforceLocked = true;
    return {{"RES", 0}};
}

Json clearCoolTime(Session& session, const Json&) {
    Hero& hero = session.hero();
    const std::int64_t left = coolDownLeft(session);
    // One yuanbao, and one more for each full two minutes left: 119 seconds cost 1, 120 cost 2 and
    // 1800 cost 16. Even with no time left the price is 1.
    const int price = static_cast<int>(left / 60 / 2 + 1);
    if (charge(hero, {{kYuanbao, price}}) != 0) return {{"RES", kClearTooFewYuanbao}};
    hero.workshop.reinforceReadyAt = 0;
    hero.workshop.reinforceLocked = false;
    return {{"RES", 0}};
}

struct Rule {
    int target = 0;
    int levelDecrease = 0;
    int keepPrice = 0;
    Goods materials;
};

/// The first rule of the table for the piece and the kind of change.
std::optional<Rule> ruleOf(World& world, int goodsId, int type) {
    const Json& row = world.row(
        "SELECT TO_MID, DEC_LEVEL, KEEP_LEVEL_COST, MATERIAL_CONF FROM tbl_equip_rebuild_conf "
        "WHERE FROM_MID = ? AND TYPE = ? ORDER BY rowid LIMIT 1",
        {goodsId, type});
    // No rule means that the piece cannot be changed in this way, and both callers answer kNoRule.
    if (row.is_null()) return std::nullopt;
    return Rule{row.at("TO_MID"), row.at("DEC_LEVEL"), row.at("KEEP_LEVEL_COST"), goodsOf(row.at("MATERIAL_CONF"))};
}

Json materialsHeld(const Hero& hero, const Rule& rule) {
    Json list = Json::array();
    for (const auto& [goods, needed] : rule.materials)
        list.push_back({{"MID", goods}, {"NUM_HAS", countInBag(hero, goods)}});
    return list;
}

bool tooYoungFor(World& world, const Hero& hero, const Rule& rule) {
    const Json& target = pieceRow(world, rule.target);
    // A target without a row of its own sets no level requirement.
    return !target.is_null() && hero.level < target.at("NEEDL").get<int>();
}

Json refinePanel(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const BagGrid* piece = wornPiece(hero, request.at("EID"));
    if (!piece) return {{"RES", kNoSuchPiece}};
    const auto rule = ruleOf(session.world, piece->goods, request.at("TYPE"));
    if (!rule) return {{"RES", kNoRule}};
    // The materials are sent even to a hero who is too young, along with the refusal, so the panel
    // can still show them.
    const int result = tooYoungFor(session.world, hero, *rule) ? kHeroTooYoung : 0;
    return {{"RES", result}, {"MATERIAL", materialsHeld(hero, *rule)}};
}

Json refine(Session& session, const Json& request) {
    Hero& hero = session.hero();
    BagGrid* piece = wornPiece(hero, request.at("EID"));
    if (!piece) return {{"RES", kNoSuchPiece}};
    const auto rule = ruleOf(session.world, piece->goods, request.at("TYPE"));
    if (!rule) return {{"RES", kNoRule}};
    if (tooYoungFor(session.world, hero, *rule)) return {{"RES", kHeroTooYoung}};
    const bool keepLevel = flagOf(request, "KEEP_LEVEL");
    // Checked apart from the charge so that missing materials get their own result; a charge that
    // fails later is answered as too little to keep the level.
    const bool materialsShort = std::ranges::any_of(
        rule->materials, [&](const auto& material) { return countInBag(hero, material.first) < material.second; });
    if (materialsShort) return {{"RES", kTooFewMaterials}};
    Goods price = rule->materials;
    // Added to the entry, not put in its place, because the materials may already ask for yuanbao.
    // Where the rule has no keep price, the level is kept for free.
    if (keepLevel && rule->keepPrice > 0) price[kYuanbao] += rule->keepPrice;
    if (charge(hero, price) != 0) return {{"RES", kTooFewToKeepLevel}};
    // The charge has replaced the hero, so the earlier pointer is no longer good. The piece keeps
    // its instance number through the change, and the client can go on using the same EID.
    piece = wornPiece(hero, request.at("EID"));
    piece->goods = rule->target;
    // The level never drops below 1: with a decrease of 5, level 12 becomes 7 and level 3 becomes
    // 1.
    if (!keepLevel) piece->level = std::max(1, piece->level - rule->levelDecrease);
    return {{"RES", 0}};
}

}  // namespace

Feature forgeFeature() {
    return {.commands = {{kReinforceState, reinforceState},
                         {kReinforce, reinforce},
                         {kRefinePanel, refinePanel},
                         {kRefine, refine},
                         {kClearCoolTime, clearCoolTime}}};
}

}  // namespace sandbox
