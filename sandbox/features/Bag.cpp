/*
 * Answers the client's bag commands and gives other features their way into a hero's bag. Each
 * handler takes the session and the request, finds the grid concerned, checks everything it may
 * refuse, and then changes the hero and returns a reply whose result code is 0 on success. Grids
 * are numbered from 1 for the client and stored from index 0, with gridAt as the bridge between
 * the two. Goods that enter go through putOne, which decides between an existing stack and a free
 * grid. Prices, slots and limits are read from the World's tables.
 */
#include "sandbox/features/Bag.h"

#include "sandbox/features/Attributes.h"
#include "sandbox/features/Goods.h"
#include "sandbox/features/Pets.h"
#include "sandbox/features/Rocks.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

// The 80 grids make 5 full pages. kBagGrids has to stay a multiple of this, since pageOf describes
// a whole page and describeGrid dereferences gridAt without a null check.
constexpr int kGridsPerPage = 16;
constexpr int kSlots = 6;
constexpr int kFromWorn = 1;

// Equipment is the upper part of the range 1000000 to 1199999 that liesInBag accepts. It decides
// whether goods stack, how they are priced and whether they can be worn.
bool isEquipment(int id) {
    return id >= 1100000 && id <= 1199999;
}

// These codes go to the client as they stand. Success is 0 throughout, so no refusal may take that
// value.
enum UnlockResult { kAlreadyOpen = 1, kTooFewYuanbao = 2, kNoSuchGrid = 3, kVipTooLow = 4 };
enum SaleResult { kNothingToSell = 1, kNotForSale = 2 };
enum EquipResult { kNoPiece = 1, kWrongClass = 2, kTooLow = 3, kNoSuchSlot = 4 };
enum GiftResult { kNoGift = 1370, kNotAGift = 1371, kNoRoom = 1373 };
enum ExchangeResult { kTooFewCards = 4102, kNoSuchCard = 4100 };
constexpr int kNoSuchPlayer = 1;

// Resizing on every access fills a shorter bag up with empty grids. Once the bag holds 80 the call
// changes nothing, so pointers that gridAt gave out earlier stay valid.
std::vector<BagGrid>& gridsOf(Hero& hero) {
    hero.bag.resize(kBagGrids);
    return hero.bag;
}

/// Null for a number outside the bag.
BagGrid* gridAt(Hero& hero, int number) {
    if (number < 1 || number > kBagGrids) return nullptr;
    return &gridsOf(hero)[number - 1];
}

// Grids open from the front without gaps, so a single count is enough to tell open from closed.
bool isOpen(const Hero& hero, int number) {
    return number >= 1 && number <= hero.openGrids;
}

// The dereference relies on openGrids not exceeding kBagGrids, which unlock keeps by refusing
// higher numbers.
int freeGrid(Hero& hero) {
    for (int number = 1; number <= hero.openGrids; ++number) {
        if (gridAt(hero, number)->isEmpty()) return number;
    }
    return 0;
}

/// The grid number where the goods landed, 0 for none.
int putOne(Hero& hero, int goodsId, int count) {
    // The stack is looked for in all open grids before a free one is taken, so goods can still
    // join their stack when the bag is full. A stack has no upper limit here.
    if (!isEquipment(goodsId)) {
        for (int number = 1; number <= hero.openGrids; ++number) {
            BagGrid& grid = *gridAt(hero, number);
            if (grid.goods == goodsId && !grid.isEmpty()) {
                grid.count += count;
                return number;
            }
        }
    }
    const int number = freeGrid(hero);
    if (number == 0) return 0;
    BagGrid& grid = *gridAt(hero, number);
    // Assigning a whole new grid also resets its level, rocks and piece id, so nothing of an
    // earlier content survives. The new id must therefore come after this.
    grid = {.goods = goodsId, .count = count};
    if (isEquipment(goodsId)) grid.piece = ++hero.lastPiece;
    return number;
}

Json describeGrid(World& world, Hero& hero, int number) {
    Json grid{{"GID", number}, {"OPEN", isOpen(hero, number)}};
    const BagGrid& content = *gridAt(hero, number);
    // An empty grid is sent with its number and open state alone, without ITEMINFO.
    if (!content.isEmpty()) {
        Json item = describePiece(world, content);
        item["COUNT"] = content.count;
        grid["ITEMINFO"] = item;
    }
    return grid;
}

// The page counts from 0 here: page 2 covers grids 33 to 48 and is reported to the client as 3.
Json pageOf(World& world, Hero& hero, int page) {
    Json grids = Json::array();
    for (int index = 0; index < kGridsPerPage; ++index) {
        grids.push_back(describeGrid(world, hero, page * kGridsPerPage + index + 1));
    }
    return {{"res", 0}, {"page", page + 1}, {"baginfo", grids}};
}

/// The server counts pages from 1.
int pageAsked(const Json& request) {
    const int page = request.at("page").get<int>() - 1;
    // Page 5 becomes 4 and starts after grid 64, which passes; page 6 becomes 5, and 5 * 16
    // reaches 80, so it throws.
    if (page < 0 || page * kGridsPerPage >= kBagGrids) throw std::out_of_range("no such page");
    return page;
}

Json openBag(Session& session, const Json& request) {
    return pageOf(session.world, session.hero(), pageAsked(request));
}

/// Stacks what is alike and lays everything from grid 1 on, in goods order.
Json arrange(Session& session, const Json& request) {
    Hero& hero = session.hero();
    // The page is checked before any grid is emptied, so a bad number throws while the bag is
    // still untouched.
    const int page = pageAsked(request);
    std::vector<BagGrid> contents;
    for (int number = 1; number <= hero.openGrids; ++number) {
        BagGrid& grid = *gridAt(hero, number);
        if (grid.isEmpty()) continue;
        // Equipment never counts as alike, because each piece has its own id, level and rocks that
        // merging would lose.
        const auto alike = std::ranges::find_if(
            contents, [&](const BagGrid& kept) { return kept.goods == grid.goods && !isEquipment(grid.goods); });
        // Both branches of the conditional need the same type, and push_back returns void, hence
        // the cast.
        alike == contents.end() ? contents.push_back(grid) : void(alike->count += grid.count);
        grid = {};
    }
    // A stable sort keeps equal pieces of equipment in the order they had.
    std::ranges::stable_sort(contents, {}, &BagGrid::goods);
    // Each entry came from an open grid, so there are never more entries than open grids and
    // nothing lands in a closed one.
    for (std::size_t at = 0; at < contents.size(); ++at) *gridAt(hero, static_cast<int>(at) + 1) = contents[at];
    return pageOf(session.world, hero, page);
}

// Takes the row of the highest configured level not above the hero's: with rows for 1 and 4, level
// 3 uses the row for 1. Without a row the limit is 0, and unlock then refuses every further grid.
int vipLimit(World& world, int vip) {
    const Json& row = world.row(
        "SELECT MAX_PACKAGE_SIZE FROM tbl_VIP_grid_limit_conf WHERE VIP_LEVEL <= ? ORDER BY VIP_LEVEL DESC LIMIT 1",
        {vip});
    return row.is_null() ? 0 : row.at("MAX_PACKAGE_SIZE").get<int>();
}

// The id names the last grid to open, and all closed grids before it are opened and paid for too.
// With 20 open and 24 asked, the prices of 21 to 24 are summed and 4 grids open.
Json unlock(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int last = request.at("id");
    const auto answer = [](int result, int opened = 0, int cost = 0) {
        return Json{{"res", result}, {"opennum", opened}, {"type", 2}, {"cost", cost}};
    };
    if (last < 1 || last > kBagGrids) return answer(kNoSuchGrid);
    if (last <= hero.openGrids) return answer(kAlreadyOpen);
    if (last > vipLimit(session.world, hero.vip)) return answer(kVipTooLow);
    const int cost = session.world
                         .row("SELECT sum(PRICE) AS PRICE FROM tbl_bagUnlock_price WHERE GID > ? AND GID <= ?",
                              {hero.openGrids, last})
                         .at("PRICE");
    // A result other than 0 means the charge was refused, so openGrids is raised only after this.
    if (charge(hero, {{kYuanbao, cost}}) != 0) return answer(kTooFewYuanbao);
    const int opened = last - hero.openGrids;
    hero.openGrids = last;
    return answer(0, opened, cost);
}

// The base price plus what reinforcing has cost so far: a piece at level 3 adds the cost rows with
// a level below 3 for its position and quality.
int piecePrice(World& world, const BagGrid& piece) {
    const Json& row =
        world.row("SELECT BASE_PRICE, POSITION, QUALITY FROM tbl_bag_equipmaterial_conf WHERE ID = ?", {piece.goods});
    if (row.is_null()) return 0;
    // In SQLite total() gives 0.0 where sum() would give NULL, so an unreinforced piece needs no
    // special case; the result is floating point and has to be cast.
    const Json& spent = world.row(
        "SELECT total(COST) AS COST FROM tbl_equip_reinforce_conf WHERE LEVEL < ? AND POSITION = ? AND QUALITY = ?",
        {piece.level, row.at("POSITION").get<int>(), row.at("QUALITY").get<int>()});
    return row.at("BASE_PRICE").get<int>() + static_cast<int>(spent.at("COST").get<double>());
}

// Each table serves the million ids from its first one, so 2500000 is looked up among the cards.
// Ids outside the tables or without a row are worth 0, which sell treats as not for sale.
int unitPrice(World& world, int goodsId) {
    static const std::pair<int, const char*> kTables[] = {
        {1000000, "tbl_bag_material_conf"}, {2000000, "tbl_Bag_Card_init"}, {9000000, "tbl_bag_exchange_conf"}};
    for (const auto& [first, table] : kTables) {
        if (goodsId < first || goodsId >= first + 1000000) continue;
        const Json& row = world.row(std::string("SELECT SELL_PRICE FROM ") + table + " WHERE ID = ?", {goodsId});
        return row.is_null() ? 0 : row.at("SELL_PRICE").get<int>();
    }
    return 0;
}

/// The merchants keep this many lots for their sellers to buy back.
constexpr std::size_t kLotsKept = 12;

Json sell(Session& session, const Json& request) {
    Hero& hero = session.hero();
    BagGrid* grid = gridAt(hero, request.at("fromid"));
    if (!grid || grid->isEmpty()) return {{"RES", kNothingToSell}};
    // The lot is sold whole, and its price must be taken while the grid still holds it.
    const int coins = salePrice(session.world, *grid);
    if (coins <= 0) return {{"RES", kNotForSale}};
    // The newest lot goes to the front, so cutting the list to its limit drops the oldest.
    hero.trade.sold.insert(hero.trade.sold.begin(), {.entry = ++hero.trade.lastSold, .goods = *grid, .price = coins});
    if (hero.trade.sold.size() > kLotsKept) hero.trade.sold.resize(kLotsKept);
    *grid = {};
    grant(session.world, hero, {{kCoin, coins}});
    return {{"RES", 0}, {"SHOWTIME", 0}, {"LEFTTIME", 0}};
}

/// Only what a gift holds for certain: the chance of the rest is the game's, not the sandbox's.
Json openGift(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int number = request.at("id");
    BagGrid* grid = gridAt(hero, number);
    if (!grid || grid->isEmpty()) return {{"RES", kNoGift}};
    const Json& gift = session.world.row("SELECT CONFIG FROM tbl_bag_exchange_conf WHERE ID = ?", {grid->goods});
    if (gift.is_null()) return {{"RES", kNotAGift}};
    const Goods contents = goodsOf(gift.at("CONFIG"));
    const int roomNeeded =
        static_cast<int>(std::ranges::count_if(contents, [](const auto& g) { return liesInBag(g.first); }));
    int room = 0;
    for (int at = 1; at <= hero.openGrids; ++at) room += gridAt(hero, at)->isEmpty() ? 1 : 0;
    // The last gift of a stack frees its own grid, which counts as room: in a full bag a single
    // gift with one bag item still opens. Every bag item counts as a full grid, even if it could
    // join a stack.
    if (room + (grid->count == 1 ? 1 : 0) < roomNeeded) return {{"RES", kNoRoom}};

    // The gift goes first, so that putOne can use the grid it frees.
    if (--grid->count == 0) *grid = {};
    Json won = Json::array();
    for (const auto& [id, count] : contents) {
        if (!liesInBag(id)) {
            grant(session.world, hero, {{id, count}});
            won.push_back({{"gid", -1}, {"id", id}, {"count", count}});
        } else if (const int landed = putOne(hero, id, count)) {
            // For goods in the bag the count is the grid's new total: 2 won onto a stack of 5 is
            // reported as 7. Goods kept elsewhere carry grid -1 and the amount won.
            won.push_back({{"gid", landed}, {"id", id}, {"count", gridAt(hero, landed)->count}});
        }
    }
    return {{"RES", 0}, {"W", won}};
}

Json exchangePet(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int number = request.at("GID");
    BagGrid* grid = gridAt(hero, number);
    if (!grid || grid->isEmpty()) return {{"RES", kNoSuchCard}};
    const Json& card = session.world.row("SELECT PETID, NUM FROM tbl_Bag_Card_init WHERE ID = ?", {grid->goods});
    if (card.is_null()) return {{"RES", kNoSuchCard}};
    const int needed = card.at("NUM");
    // Only the cards in this one grid count; others of the kind in further grids are not drawn on.
    if (grid->count < needed) return {{"RES", kTooFewCards}};
    grid->count -= needed;
    // Read before the grid is cleared, because the reply needs it: 12 cards with 10 needed leave
    // 2.
    const int left = grid->count;
    if (left == 0) *grid = {};
    const int pet = card.at("PETID");
    adoptPet(session.world, hero, pet);
    return {{"RES", 0}, {"GID", number}, {"ID", pet}, {"N", left}};
}

// The 0 for an unknown id lies below the first slot, so it can't be mistaken for one.
int slotOf(World& world, int goodsId) {
    const Json& row = world.row("SELECT POSITION FROM tbl_bag_equipmaterial_conf WHERE ID = ?", {goodsId});
    return row.is_null() ? 0 : row.at("POSITION").get<int>();
}

/// The piece in the grid goes on, and what it replaces takes its grid.
Json equip(Session& session, const Json& request) {
    Hero& hero = session.hero();
    BagGrid* grid = gridAt(hero, request.at("id"));
    if (!grid || grid->isEmpty() || !isEquipment(grid->goods)) return {{"res", kNoPiece}};
    const Json& row =
        session.world.row("SELECT JOB, NEEDL FROM tbl_bag_equipmaterial_conf WHERE ID = ?", {grid->goods});
    if (row.at("JOB").get<int>() != hero.occupation) return {{"res", kWrongClass}};
    if (row.at("NEEDL").get<int>() > hero.level) return {{"res", kTooLow}};
    const int slot = slotOf(session.world, grid->goods);
    if (slot < 1 || slot > kSlots) return {{"res", kNoSuchSlot}};
    const auto worn = hero.worn.find(slot);
    // Copied before the slot is overwritten. A bare slot gives an empty grid, so the swap works
    // without any free grid, even in a full bag.
    BagGrid replaced = worn == hero.worn.end() ? BagGrid{} : worn->second;
    hero.worn[slot] = *grid;
    *grid = replaced;
    return {{"res", 0}};
}

/// Only from a worn slot into the bag.
Json move(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const auto answer = [](int result, int grid) {
        return Json{{"res", result}, {"comm", "panel2bag"}, {"latid", grid}};
    };
    if (request.at("fromtype") != kFromWorn) return {{"res", 1}, {"comm", ""}, {"latid", -1}};
    const auto worn = hero.worn.find(request.at("fromid").get<int>());
    if (worn == hero.worn.end()) return answer(1, -1);
    const int number = freeGrid(hero);
    // The client reads a full bag from the grid alone.
    if (number == 0) return answer(0, -1);
    *gridAt(hero, number) = worn->second;
    // The piece must be copied into the bag before this, since erasing invalidates the iterator.
    hero.worn.erase(worn);
    return answer(0, number);
}

Json equipmentList(Session& session, const Json&) {
    return {{"res", 0}, {"EQUIPLIST", wornList(session.world, session.hero())}};
}

/// Another player's sheet: his main hero with what he wears, and his title.
Json otherPlayer(Session& session, const Json& request) {
    const Hero* other = session.server.findAnyone(request.at("UID").get<int>());
    if (!other) return {{"RES", kNoSuchPlayer}};
    Json role = figuresOf(session.world, *other).at("ROLE");
    role.update({{"NAME", other->name},
                 {"SEX", other->sex()},
                 {"OCCU", other->occupation},
                 {"EQUIPLIST", wornList(session.world, *other)}});
    return {{"RES", 0},
            {"UINFO",
             {{"UID", other->uid},
              {"SEX", other->sex() != 0},
              {"CAMPID", other->camp},
              {"LVIP", other->vip},
              {"TITLE", other->title},
              {"ROLELIST", Json::array({role})}}}};
}

}  // namespace

// A piece is priced by itself with its level, other goods by unit price times count: 30 at 5 coins
// make 150.
int salePrice(World& world, const BagGrid& grid) {
    return isEquipment(grid.goods) ? piecePrice(world, grid) : unitPrice(world, grid.goods) * grid.count;
}

int placeInBag(Hero& hero, int goodsId, int count) {
    return putOne(hero, goodsId, count);
}

BagGrid* bagGrid(Hero& hero, int number) {
    return gridAt(hero, number);
}

int freeBagGrid(Hero& hero) {
    return freeGrid(hero);
}

// Callers use this to choose between a grid and grant, which takes goods such as coins that need
// no room.
bool liesInBag(int goodsId) {
    return (goodsId >= 1000000 && goodsId <= 1199999) || (goodsId >= 2000000 && goodsId <= 2999999) ||
           (goodsId >= 9000000 && goodsId <= 9999999);
}

void putIntoBag(Hero& hero, int goodsId, int count) {
    // Without this a negative count would shrink an existing stack.
    if (count <= 0) return;
    if (!isEquipment(goodsId)) {
        putOne(hero, goodsId, count);
        return;
    }
    // One call for each piece gives every piece its own grid and id.
    for (int piece = 0; piece < count; ++piece) putOne(hero, goodsId, 1);
}

// Reads the bag directly because the hero is const and can't be resized here; a bag not yet filled
// up simply counts fewer grids.
int countInBag(const Hero& hero, int goodsId) {
    int count = 0;
    for (const BagGrid& grid : hero.bag) count += grid.goods == goodsId ? grid.count : 0;
    return count;
}

bool takeFromBag(Hero& hero, int goodsId, int count) {
    // Checking the total first is what makes it all or nothing. Taking 4 from grid 2 with 5 and
    // grid 9 with 3 empties grid 9 and leaves 4 in grid 2.
    if (countInBag(hero, goodsId) < count) return false;
    for (auto grid = hero.bag.rbegin(); grid != hero.bag.rend() && count > 0; ++grid) {
        if (grid->goods != goodsId) continue;
        const int taken = std::min(count, grid->count);
        count -= taken;
        if ((grid->count -= taken) == 0) *grid = {};
    }
    return true;
}

void packStartingBag(World& world, Hero& hero) {
    for (const Json& row : world.rows("SELECT GOODS, COUNT, ROCK FROM srv_starting_bag")) {
        const int number = putOne(hero, row.at("GOODS"), row.at("COUNT"));
        if (number != 0 && row.at("ROCK").get<int>() != 0) gridAt(hero, number)->rocks.push_back(row.at("ROCK"));
    }
    for (const Json& row : world.rows("SELECT GOODS FROM srv_starting_worn WHERE JOB = ?", {hero.occupation})) {
        const int goods = row.at("GOODS");
        const Json& piece = world.row("SELECT POSITION FROM tbl_bag_equipmaterial_conf WHERE ID = ?", {goods});
        // Worn pieces draw on the same counter as those in the bag, so an id stays unique when a
        // piece moves between them. Goods without a row are skipped.
        if (!piece.is_null()) hero.worn[piece.at("POSITION")] = {.goods = goods, .count = 1, .piece = ++hero.lastPiece};
    }
    packStartingRocks(world, hero);
}

Json describePiece(World& world, const BagGrid& piece) {
    Json item{{"MID", piece.goods}};
    // Goods other than equipment are described by MID alone.
    if (!isEquipment(piece.goods)) return item;
    Json rocks = Json::array();
    for (const int rock : piece.rocks) {
        const Json& row = world.row("SELECT TYPE, GRADE FROM tbl_bag_rock_init WHERE ID = ?", {rock});
        if (!row.is_null()) rocks.push_back({{"TY", row.at("TYPE")}, {"GR", row.at("GRADE")}, {"N", 1}});
    }
    item.update({{"EID", piece.piece}, {"LEVEL", piece.level}, {"RL", rocks}});
    return item;
}

Json wornList(World& world, const Hero& hero) {
    Json list = Json::array();
    for (const auto& [slot, piece] : hero.worn) list.push_back(describePiece(world, piece));
    return list;
}

// The handlers are local to this file, so a command reaches one only through its number in this
// table.
Feature bagFeature() {
    return {.commands = {{120, openBag},
                         {129, arrange},
                         {130, unlock},
                         {135, sell},
                         {137, openGift},
                         {4104, exchangePet},
                         {122, equip},
                         {121, move},
                         {32, equipmentList},
                         {15, otherPlayer}}};
}

}  // namespace sandbox
