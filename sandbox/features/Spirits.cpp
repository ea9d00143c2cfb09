/*
 * Runs a hero's spirits from the hunt to the slots: hunters bring finds into the house, pick
 * carries them into the bag or cashes them in, and move and merge place them or feed one to
 * another. Each command first checks that the function is open, then calls spiritsOf, which gives
 * bag and slots their full size and refreshes which slots are open. Later steps rely on this when
 * they index grids. The rank order in sourceAbsorbs decides who survives a fusion. A refusal
 * number means something only together with its command.
 */
#include "sandbox/features/Spirits.h"

#include <algorithm>

#include "sandbox/features/Goods.h"
#include "sandbox/game/Feature.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kSpiritsFunction = 20;
constexpr int kBagGrids = 16;
constexpr int kSlots = 8;
constexpr int kHouseRoom = 14;
constexpr int kHunters = 5;
constexpr int kSummonedHunter = 3;
constexpr int kSummon = -1;
constexpr int kPickAll = -1;
// Spirits of this quality may lie in the bag and be absorbed, but never end up in a slot.
constexpr int kExperienceOnly = 1;
constexpr int kCoinSpirit = 0;
constexpr int kDebrisSpirit = 6;

// A request that names no side is read as 1, which is neither of these, so gridAt finds nothing.
enum Side { kBag = -1, kSlot = 0 };
enum MergeKind { kMergeAll = 0, kToggleLock = 2 };

// Each command's refusals, as its client reads them.
enum MoveRefusal { kInvalidMove = 2, kTargetClosed = 3, kNoSource = 4, kTopGrade = 6, kMoveClosed = 7 };
enum HuntRefusal {
    kHunterAway = 2,
    kHouseFull = 3,
    kTooFewCoins = 4,
    kTooFewYuanbao = 5,
    kNoSummonsLeft = 6,
    kSummonedAlready = 7,
    kVipTooLow = 8,
    kHuntClosed = 9
};
enum PickRefusal { kNotInHouse = 2, kBagFull = 3, kPickClosed = 10 };
enum BuyRefusal { kNotForSale = 2, kBuyClosed = 3, kTooFewDebris = 4, kBuyBagFull = 5 };
enum UnlockRefusal { kOpenAlready = 2, kUnlockYuanbao = 3, kUnlockClosed = 4 };
constexpr int kNothingMerged = 2;
constexpr int kMergeClosed = 3;
constexpr int kListClosed = 3;

bool isOpen(const Hero& hero) {
    return hero.functions.contains(kSpiritsFunction);
}

/// The row of a spirit, or null for no spirit.
const Json& fateRow(World& world, int fate) {
    return world.row("SELECT ID, QUALITY, BUYABLE, BUY_CREDIT_NEED FROM tbl_fate_init WHERE ID = ?", {fate});
}

int qualityOf(World& world, int fate) {
    const Json& row = fateRow(world, fate);
    // A fate without a row gets the lowest quality, so nothing ranks below it by quality.
    return row.is_null() ? 0 : row.at("QUALITY").get<int>();
}

int slotGrade(World& world, int slot) {
    // The table counts slots from 1: slot 0 reads row 1. A slot without a row asks for no level
    // and is open.
    const Json& row = world.row("SELECT GRADE_REQUIRED FROM tbl_fate_limit_init WHERE NUM = ?", {slot + 1});
    return row.is_null() ? 0 : row.at("GRADE_REQUIRED").get<int>();
}

/// Grids that cost nothing are open from the start.
Spirits& spiritsOf(World& world, Hero& hero) {
    Spirits& spirits = hero.spirits;
    // Only missing grids are added, so one the hero has unlocked is not closed again. A new hero
    // gets all 16 here, later calls add none.
    for (int grid = static_cast<int>(spirits.bag.size()); grid < kBagGrids; ++grid) {
        const Json& row = world.row("SELECT PRICE FROM tbl_fate_unlock_BagGrid_init WHERE ID = ?", {grid});
        spirits.bag.push_back({.open = row.is_null() || row.at("PRICE").get<int>() == 0});
    }
    spirits.slots.resize(kSlots);
    // Reckoned anew from the level each time, so a slot opens by itself once the hero is high
    // enough.
    for (int slot = 0; slot < kSlots; ++slot) spirits.slots[slot].open = hero.level >= slotGrade(world, slot);
    return spirits;
}

Json fateOf(const FateGrid& grid) {
    if (!grid.holds()) return {{"ID", 0}, {"GR", 0}, {"CEXP", 0}, {"L", 0}};
    return {{"ID", grid.fate}, {"GR", grid.grade}, {"CEXP", grid.experience}, {"L", grid.locked ? 1 : 0}};
}

Json gridsOf(const std::vector<FateGrid>& grids) {
    Json list = Json::array();
    for (std::size_t id = 0; id < grids.size(); ++id) {
        const FateGrid& grid = grids[id];
        // "GID" is the place in the list, and move takes the same number back, so the grids must
        // keep their order.
        list.push_back({{"GID", id}, {"O", grid.open ? 1 : 0}, {"F", fateOf(grid)}});
    }
    return list;
}

Json houseList(const std::vector<HouseFate>& fates) {
    Json list = Json::array();
    for (const HouseFate& each : fates)
        list.push_back({{"GID", each.gid}, {"ID", each.fate}, {"GR", 1}, {"CEXP", 0}, {"L", 0}});
    return list;
}

Json hunterList(const Spirits& spirits) {
    Json list = Json::array();
    for (int id = 0; id < kHunters; ++id)
        list.push_back({{"HID", id}, {"CA", spirits.hunters.contains(id) ? 1 : 0}, {"RT", 0}});
    return list;
}

FateGrid* emptyGrid(Spirits& spirits) {
    const auto found =
        std::ranges::find_if(spirits.bag, [](const FateGrid& grid) { return grid.open && !grid.holds(); });
    return found == spirits.bag.end() ? nullptr : &*found;
}

FateGrid* gridAt(Spirits& spirits, int side, int id) {
    auto& grids = side == kBag ? spirits.bag : spirits.slots;
    // Any side but the bag has picked the slots above, so a wrong side must be turned away here
    // together with an id out of range.
    if ((side != kBag && side != kSlot) || id < 0 || id >= static_cast<int>(grids.size())) return nullptr;
    return &grids[static_cast<std::size_t>(id)];
}

SpiritRank rankOf(World& world, const FateGrid& grid) {
    return {qualityOf(world, grid.fate), grid.grade, grid.experience};
}

/// The winner takes the loser's experience and its quality's base; the loser's grid is emptied.
void absorb(World& world, FateGrid& winner, FateGrid& loser) {
    // The grade table goes by the winner's quality, so the same experience can mean different
    // grades for different spirits.
    const int quality = qualityOf(world, winner.fate);
    // A winner with 100 experience that absorbs one with 30 and a base of 10 ends with 140. The
    // two must be different grids, or the spirit would wipe itself out.
    winner.experience += spiritBaseExperience(world, qualityOf(world, loser.fate)) + loser.experience;
    // The grade follows from the total, so one meal can lift it by several grades.
    winner.grade = spiritGrade(world, quality, winner.experience);
    // The open flag belongs to the grid and stays; the spirit goes, and its lock with it.
    loser = {.open = loser.open};
}

bool atTopGrade(World& world, const FateGrid& grid) {
    const Json& row =
        world.row("SELECT MAX(GRADE) AS TOP FROM tbl_fate_LEVEL_init WHERE QUALITY = ?", {qualityOf(world, grid.fate)});
    // MAX gives a row even when nothing matches, so the value has to be tested for null as well. A
    // quality without levels counts as being at its top and cannot be fed by a move.
    return row.is_null() || row.at("TOP").is_null() || grid.grade >= row.at("TOP").get<int>();
}

Json bagList(Session& session, const Json&) {
    Hero& hero = session.hero();
    if (!isOpen(hero)) return {{"RES", kListClosed}};
    Spirits& spirits = spiritsOf(session.world, hero);
    return {{"RES", 0}, {"BL", gridsOf(spirits.bag)}, {"FM", spirits.debris}};
}

Json mergeAll(World& world, Spirits& spirits) {
    std::vector<FateGrid*> free;
    for (FateGrid& grid : spirits.bag) {
        // A lock keeps a spirit out of the merge, both as eater and as food.
        if (grid.open && grid.holds() && !grid.locked) free.push_back(&grid);
    }
    // With fewer than two unlocked spirits there is nothing to feed.
    if (free.size() < 2) return {{"RES", kNothingMerged}};
    FateGrid* winner = free.front();
    for (FateGrid* each : free) {
        // Looks for the strongest. The comparison is strict, so among equals the earlier grid
        // wins.
        if (sourceAbsorbs(rankOf(world, *each), rankOf(world, *winner))) winner = each;
    }
    // The winner is settled before the first absorption and stays in its own grid, while the
    // others end up empty.
    for (FateGrid* each : free) {
        if (each != winner) absorb(world, *winner, *each);
    }
    return {{"RES", 0}, {"BL", gridsOf(spirits.bag)}};
}

Json merge(Session& session, const Json& request) {
    Hero& hero = session.hero();
    if (!isOpen(hero)) return {{"RES", kMergeClosed}};
    Spirits& spirits = spiritsOf(session.world, hero);
    // A missing type reads as -1, so a request without one never merges anything by accident.
    if (request.value("type", -1) == kMergeAll) return mergeAll(session.world, spirits);
    if (request.value("type", -1) != kToggleLock) return {{"RES", kMergeClosed}};
    // Locks are set on bag grids only, and "para" is the grid's number. The same request locks and
    // unlocks.
    FateGrid* grid = gridAt(spirits, kBag, request.value("para", -1));
    if (!grid || !grid->holds()) return {{"RES", kNothingMerged}};
    grid->locked = !grid->locked;
    return {{"RES", 0}};
}

Json move(Session& session, const Json& request) {
    Hero& hero = session.hero();
    if (!isOpen(hero)) return {{"RES", kMoveClosed}};
    World& world = session.world;
    Spirits& spirits = spiritsOf(world, hero);
    const int toSide = request.value("to", 1);
    // Missing fields become a side or an id that gridAt rejects, and so end in a refusal.
    FateGrid* source = gridAt(spirits, request.value("from", 1), request.value("fromid", -1));
    FateGrid* target = gridAt(spirits, toSide, request.value("toid", -1));
    // The source is tested before the target, so when both are wrong the client hears about the
    // source.
    if (!source || !source->holds()) return {{"RES", kNoSource}};
    if (!target || !target->open) return {{"RES", kTargetClosed}};
    // Must come before any change: a spirit absorbing itself would be emptied out.
    if (source == target) return {{"RES", kInvalidMove}};
    // Into an empty grid the spirit just moves, taking its lock along. Each grid keeps its own
    // open flag.
    if (!target->holds()) {
        if (toSide == kSlot && qualityOf(world, source->fate) == kExperienceOnly) return {{"RES", kInvalidMove}};
        *target = {.open = true,
                   .fate = source->fate,
                   .grade = source->grade,
                   .experience = source->experience,
                   .locked = source->locked};
        *source = {.open = source->open};
        return {{"RES", 0}, {"SF", fateOf(*target)}};
    }
    // A lock prevents only fusion; moving to an empty grid has already been dealt with above.
    if (source->locked || target->locked) return {{"RES", kInvalidMove}};
    const bool sourceWins = sourceAbsorbs(rankOf(world, *source), rankOf(world, *target));
    FateGrid& winner = sourceWins ? *source : *target;
    // The winner ends up in the target grid wherever it came from, so it is the winner and not the
    // source that must be fit for a slot.
    if (toSide == kSlot && qualityOf(world, winner.fate) == kExperienceOnly) return {{"RES", kInvalidMove}};
    // Refused before anything is absorbed, so no spirit is spent on one that cannot rise further.
    if (atTopGrade(world, winner)) return {{"RES", kTopGrade}};
    // The stronger source absorbs where it lies, then the grids trade contents so that the result
    // stands in the target. The second swap hands each grid its own open flag back, since the
    // first carried it along.
    if (sourceWins) {
        absorb(world, *source, *target);
        std::swap(*source, *target);
        std::swap(source->open, target->open);
    } else {
        absorb(world, *target, *source);
    }
    return {{"RES", 0}, {"SF", fateOf(*target)}};
}

Json slotList(Session& session, const Json&) {
    Hero& hero = session.hero();
    if (!isOpen(hero)) return {{"RES", kListClosed}};
    return {{"RES", 0}, {"RL", gridsOf(spiritsOf(session.world, hero).slots)}};
}

Json unlockGrids(Session& session, const Json& request) {
    Hero& hero = session.hero();
    if (!isOpen(hero)) return {{"RES", kUnlockClosed}};
    Spirits& spirits = spiritsOf(session.world, hero);
    const int last = request.value("gid", -1);
    // The range must be checked before the bag is indexed with this number.
    if (last < 0 || last >= kBagGrids) return {{"RES", kUnlockClosed}};
    if (spirits.bag[static_cast<std::size_t>(last)].open) return {{"RES", kOpenAlready}};
    int price = 0;
    // Opens every closed grid up to the one asked for. With 0 to 7 open, asking for 9 costs the
    // prices of 8 and 9 together.
    for (int grid = 0; grid <= last; ++grid) {
        if (spirits.bag[static_cast<std::size_t>(grid)].open) continue;
        const Json& row = session.world.row("SELECT PRICE FROM tbl_fate_unlock_BagGrid_init WHERE ID = ?", {grid});
        price += row.is_null() ? 0 : row.at("PRICE").get<int>();
    }
    // The whole sum is charged once before any grid opens, so he gets either all of them or none.
    if (charge(hero, {{kYuanbao, price}})) return {{"RES", kUnlockYuanbao}};
    for (int grid = 0; grid <= last; ++grid) spirits.bag[static_cast<std::size_t>(grid)].open = true;
    return {{"RES", 0}};
}

Json houseView(Session& session, const Json&) {
    Hero& hero = session.hero();
    if (!isOpen(hero)) return {{"RES", kListClosed}};
    Spirits& spirits = spiritsOf(session.world, hero);
    return {{"RES", 0}, {"CN", spirits.debris}, {"HL", hunterList(spirits)}, {"FL", houseList(spirits.house)}};
}

Json summon(Session& session, Hero& hero, Spirits& spirits) {
    const Json& summons = session.world.row("SELECT VIP, PER_DAY FROM srv_fate_summon");
    const Json& hunter = session.world.row("SELECT COST_YB FROM tbl_fate_Hunter_init WHERE ID = ?", {kSummonedHunter});
    if (summons.is_null() || hunter.is_null()) return {{"RES", kHunterAway}};
    // Once this hunter has hunted he leaves the set and may be summoned again, as long as the
    // day's number allows.
    if (spirits.hunters.contains(kSummonedHunter)) return {{"RES", kSummonedAlready}};
    if (hero.vip < summons.at("VIP").get<int>()) return {{"RES", kVipTooLow}};
    if (spirits.summonsToday >= summons.at("PER_DAY").get<int>()) return {{"RES", kNoSummonsLeft}};
    // Charged last, so none of the refusals above costs anything, and the summons counts only once
    // paid.
    if (charge(hero, {{kYuanbao, hunter.at("COST_YB").get<int>()}})) return {{"RES", kTooFewYuanbao}};
    ++spirits.summonsToday;
    spirits.hunters.insert(kSummonedHunter);
    return {{"RES", 0}};
}

/// One of the hunter's finds, by their weights.
int rollFate(Server& server, const Json& drops) {
    int total = 0;
    for (const Json& drop : drops) total += drop.at("WEIGHT").get<int>();
    // The lower bound keeps the range valid when there are no drops or all weights are zero.
    int roll = server.random(1, std::max(total, 1));
    for (const Json& drop : drops) {
        // Each weight is taken off the roll until it is used up. With weights 50, 30 and 20, a
        // roll of 60 leaves 10 after the first and falls below zero at the second, which is the
        // find.
        if ((roll -= drop.at("WEIGHT").get<int>()) <= 0) return drop.at("FATE");
    }
    // Reached when the weights do not use up the roll, as when all are zero: then the last drop is
    // given, or 0 for an empty list.
    return drops.empty() ? 0 : drops.back().at("FATE").get<int>();
}

Json hunt(Session& session, const Json& request) {
    Hero& hero = session.hero();
    if (!isOpen(hero)) return {{"RES", kHuntClosed}};
    World& world = session.world;
    Spirits& spirits = spiritsOf(world, hero);
    // The default differs from kSummon, so a request without a hunter does not buy a summons.
    const int id = request.value("hid", -2);
    if (id == kSummon) return summon(session, hero, spirits);
    const Json& row = world.row("SELECT COST FROM tbl_fate_Hunter_init WHERE ID = ?", {id});
    const Json& rule = world.row("SELECT NEXT_CHANCE, MOST FROM srv_fate_hunter WHERE HID = ?", {id});
    // Only a hunter who is present can be sent out, whatever number the client names.
    if (row.is_null() || rule.is_null() || !spirits.hunters.contains(id)) return {{"RES", kHunterAway}};
    const int room = kHouseRoom - static_cast<int>(spirits.house.size());
    // Checked before the coins are taken, so a hunt that is paid for has room for at least one
    // find.
    if (room <= 0) return {{"RES", kHouseFull}};
    if (charge(hero, {{kCoin, row.at("COST").get<int>()}})) return {{"RES", kTooFewCoins}};

    const Json& drops = world.rows("SELECT FATE, WEIGHT FROM srv_fate_drop WHERE HID = ? ORDER BY FATE", {id});
    // Finds are cut to the room left: with 12 in the house, a roll of 5 brings only 2, at the same
    // price.
    const int found = std::min(room, session.server.random(1, rule.at("MOST").get<int>()));
    std::vector<HouseFate> brought;
    // The counter only goes up here, so a number is not given to a second find and pick can name
    // one without doubt.
    for (int each = 0; each < found; ++each) brought.push_back({++spirits.lastGid, rollFate(session.server, drops)});
    spirits.house.insert(spirits.house.end(), brought.begin(), brought.end());
    // The hunter goes home, and the next may come in his place.
    if (id != 0) spirits.hunters.erase(id);
    // After the last hunter nobody follows. A chance of 100 always brings the next one, a chance
    // of 0 never does.
    if (id + 1 < kHunters && session.server.random(1, 100) <= rule.at("NEXT_CHANCE").get<int>())
        spirits.hunters.insert(id + 1);
    // "FL" lists only what this hunt brought, while "HL" shows all hunters as they stand now.
    return {{"RES", 0}, {"HL", hunterList(spirits)}, {"FL", houseList(brought)}};
}

/// Into the bag, or as coins or debris. False when the bag has no room.
bool take(World& world, Hero& hero, Spirits& spirits, const HouseFate& found) {
    const int quality = qualityOf(world, found.fate);
    // These two kinds take no grid, so they can be collected even when the bag is full.
    if (quality == kCoinSpirit || quality == kDebrisSpirit) {
        const Json& worth = world.row("SELECT COIN, DEBRIS FROM srv_fate_worth WHERE QUALITY = ?", {quality});
        if (!worth.is_null()) {
            hero.coin += worth.at("COIN").get<int>();
            spirits.debris += worth.at("DEBRIS").get<int>();
        }
        return true;
    }
    // Looked up for each find, so picking many fills the open grids one after another.
    FateGrid* grid = emptyGrid(spirits);
    if (!grid) return false;
    *grid = {.open = true, .fate = found.fate};
    return true;
}

Json pick(Session& session, const Json& request) {
    Hero& hero = session.hero();
    if (!isOpen(hero)) return {{"RES", kPickClosed}};
    World& world = session.world;
    Spirits& spirits = spiritsOf(world, hero);
    const int gid = request.value("fid", 0);
    if (gid == kPickAll) {
        auto& house = spirits.house;
        // take does its work inside the search: finds go one by one until the first that does not
        // fit. With three ordinary spirits and one free grid, the first is stored and the search
        // stops at the second. Anything behind it waits too, even coins.
        const auto left =
            std::ranges::find_if_not(house, [&](const HouseFate& each) { return take(world, hero, spirits, each); });
        // All finds before the stopping point have been taken, so they must leave the house or
        // could be picked twice.
        house.erase(house.begin(), left);
        // Part of the house may have been collected in spite of this refusal, so the reply carries
        // what is left and the new debris.
        if (!house.empty()) return {{"RES", kBagFull}, {"FL", houseList(house)}, {"CN", spirits.debris}};
        return {{"RES", 0}, {"CN", spirits.debris}};
    }
    const auto found = std::ranges::find(spirits.house, gid, &HouseFate::gid);
    if (found == spirits.house.end()) return {{"RES", kNotInHouse}};
    if (!take(world, hero, spirits, *found)) return {{"RES", kBagFull}};
    // Only after take has succeeded: a find that does not fit stays in the house.
    spirits.house.erase(found);
    return {{"RES", 0}, {"CN", spirits.debris}};
}

Json buy(Session& session, const Json& request) {
    Hero& hero = session.hero();
    if (!isOpen(hero)) return {{"RES", kBuyClosed}};
    Spirits& spirits = spiritsOf(session.world, hero);
    const Json& row = fateRow(session.world, request.value("tid", 0));
    if (row.is_null() || row.at("BUYABLE").get<int>() <= 0) return {{"RES", kNotForSale}};
    const int price = row.at("BUY_CREDIT_NEED");
    if (spirits.debris < price) return {{"RES", kTooFewDebris}};
    // The grid is found before the debris is spent, so a full bag costs nothing.
    FateGrid* grid = emptyGrid(spirits);
    if (!grid) return {{"RES", kBuyBagFull}};
    spirits.debris -= price;
    *grid = {.open = true, .fate = row.at("ID")};
    return {{"RES", 0}, {"CN", spirits.debris}};
}

}  // namespace

bool sourceAbsorbs(const SpiritRank& source, const SpiritRank& target) {
    // Quality counts first, then grade, then experience: quality 3 at grade 1 beats quality 2 at
    // grade 9. Equal spirits give false, so the target wins a tie.
    return std::tie(source.quality, source.grade, source.experience) >
           std::tie(target.quality, target.grade, target.experience);
}

int spiritGrade(World& world, int quality, int experience) {
    // Takes the lowest step whose limit is not yet passed. With limits of 100, 300 and 600 for
    // grades 1 to 3, experience 100 is still grade 1 and 101 is grade 2.
    const Json& row =
        world.row("SELECT GRADE FROM tbl_fate_LEVEL_init WHERE QUALITY = ? AND UP_EXPER >= ? ORDER BY UP_EXPER",
                  {quality, experience});
    if (!row.is_null()) return row.at("GRADE");
    // Past the last limit the grade stays at the top: 700 in that example gives 3. A quality
    // without levels has grade 1.
    const Json& top = world.row("SELECT MAX(GRADE) AS TOP FROM tbl_fate_LEVEL_init WHERE QUALITY = ?", {quality});
    return top.is_null() || top.at("TOP").is_null() ? 1 : top.at("TOP").get<int>();
}

int spiritBaseExperience(World& world, int quality) {
    const Json& row = world.row("SELECT BASE_EXPER FROM tbl_fate_Quality_init WHERE QUALITY = ?", {quality});
    // An unknown quality adds no base, so the winner gains only the loser's own experience.
    return row.is_null() ? 0 : row.at("BASE_EXPER").get<int>();
}

Feature spiritFeature() {
    return {.commands = {{180, bagList},
                         {181, merge},
                         {182, move},
                         {183, houseView},
                         {184, hunt},
                         {185, pick},
                         {187, slotList},
                         {188, unlockGrids},
                         {189, buy}},
            .newDay = [](Hero& hero, Server&) { hero.spirits.summonsToday = 0; }};
}

}  // namespace sandbox
