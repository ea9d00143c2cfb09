// The gem draw: four kinds, each drawn with its tokens or for yuanbao. The server rolls every good itself, and keeps
// each hero's newest draws; the rare ones of all heroes are what every player sees.
#include <algorithm>

#include "sandbox/features/Bag.h"
#include "sandbox/features/Goods.h"
#include "sandbox/features/Rocks.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kGemState = 3000;
constexpr int kDraw = 3001;
constexpr std::size_t kKept = 20;
/// A good above this grade is rare.
constexpr int kCommonGrade = 2;

enum DrawRefusal { kTooFewYuanbao = 1, kNoSuchKind = 2, kTooFewTokens = 2, kNoRoom = 3001 };
enum Payment { kWithTokens = 0, kWithYuanbao = 1 };

const Json& kinds(World& world) {
    return world.rows(
        "SELECT c.ID, c.YBCOST, c.number, k.DRAWS FROM tbl_gem_consume_conf c JOIN srv_gem_kind k ON k.KIND = c.ID "
        "ORDER BY c.ID");
}

const Json* kindOf(World& world, int id) {
    const Json& all = kinds(world);
    const auto found = std::ranges::find_if(all, [&](const Json& row) { return row.at("ID").get<int>() == id; });
    return found == all.end() ? nullptr : &*found;
}

/// As the client grades goods: a rock by its grade, a piece by its quality, anything else not at all.
bool isRare(World& world, int goodsId) {
    const Json& rock = world.row("SELECT GRADE FROM tbl_bag_rock_init WHERE ID = ?", {goodsId});
    if (!rock.is_null()) return rock.at("GRADE").get<int>() > kCommonGrade;
    const Json& piece = world.row("SELECT QUALITY FROM tbl_bag_equipmaterial_conf WHERE ID = ?", {goodsId});
    return !piece.is_null() && piece.at("QUALITY").get<int>() > kCommonGrade;
}

std::int32_t int32(int value) {
    return static_cast<std::int32_t>(value);
}

Json kindList(Session& session) {
    Json list = Json::array();
    for (const Json& kind : kinds(session.world)) {
        const int id = kind.at("ID");
        list.push_back({{"IID", int32(id)}, {"IN", int32(countInBag(session.hero(), id))}});
    }
    return list;
}

/// The twenty newest rare draws of every hero, the oldest of them first: the list puts each row on top of the last.
Json rareDraws(Server& server) {
    std::vector<std::pair<const GemDraw*, const Hero*>> rare;
    for (const auto& [uid, hero] : server.accounts.all()) {
        for (const GemDraw& draw : hero.workshop.gemDraws) {
            if (draw.rare) rare.emplace_back(&draw, &hero);
        }
    }
    std::ranges::sort(rare, [](const auto& one, const auto& other) { return one.first->id > other.first->id; });
    if (rare.size() > kKept) rare.resize(kKept);
    std::ranges::reverse(rare);
    Json list = Json::array();
    for (const auto& [draw, hero] : rare) {
        list.push_back(
            {{"IID", int32(draw->goods)}, {"IN", int32(draw->count)}, {"ID", int32(draw->id)}, {"NAME", hero->name}});
    }
    return list;
}

Json ownDraws(const Hero& hero) {
    const auto& draws = hero.workshop.gemDraws;
    Json list = Json::array();
    for (auto draw = draws.end() - static_cast<std::ptrdiff_t>(std::min(draws.size(), kKept)); draw != draws.end();
         ++draw)
        list.push_back({{"IID", int32(draw->goods)}, {"IN", int32(draw->count)}});
    return list;
}

/// A hero keeps his twenty newest draws, and his twenty newest rare ones however old, since those may still be
/// among the newest rare draws of all heroes.
void trim(std::vector<GemDraw>& draws) {
    std::vector<GemDraw> kept;
    std::size_t newer = 0;
    std::size_t newerRare = 0;
    for (auto draw = draws.rbegin(); draw != draws.rend(); ++draw) {
        const bool recent = newer++ < kKept;
        const bool rareKept = draw->rare && newerRare++ < kKept;
        if (recent || rareKept) kept.push_back(*draw);
    }
    std::ranges::reverse(kept);
    draws = std::move(kept);
}

Json gemState(Session& session, const Json&) {
    return {{"RES", 0}, {"HL", rareDraws(session.server)}, {"OL", ownDraws(session.hero())}, {"TL", kindList(session)}};
}

int lastDrawId(Server& server) {
    int last = 0;
    for (const auto& [uid, hero] : server.accounts.all()) {
        for (const GemDraw& draw : hero.workshop.gemDraws) last = std::max(last, draw.id);
    }
    return last;
}

/// One good by the weights of the kind's table.
std::pair<int, int> roll(Session& session, int kind) {
    const Json& goods = session.world.rows("SELECT GOODS, NUM, WEIGHT FROM srv_gem_draw WHERE KIND = ?", {kind});
    int total = 0;
    for (const Json& row : goods) total += row.at("WEIGHT").get<int>();
    int pick = session.server.random(1, std::max(1, total));
    for (const Json& row : goods) {
        if ((pick -= row.at("WEIGHT").get<int>()) <= 0) return {row.at("GOODS"), row.at("NUM")};
    }
    return {0, 0};
}

/// Whether all of it would find room, in the bag and in the rock bag.
bool fits(World& world, const Hero& hero, const std::vector<std::pair<int, int>>& goods) {
    Hero trial = hero;
    Goods total;
    for (const auto& [id, count] : goods) total[id] += count;
    grant(world, trial, total);
    return std::ranges::all_of(total, [&](const auto& good) {
        const auto [id, count] = good;
        if (isRock(id)) return rocksHeld(world, trial, id) - rocksHeld(world, hero, id) == count;
        return !liesInBag(id) || countInBag(trial, id) - countInBag(hero, id) == count;
    });
}

Json draw(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int id = request.at("ID");
    const Json* kind = kindOf(session.world, id);
    if (!kind) return {{"RES", kNoSuchKind}};
    const bool paid = request.at("G").get<int>() == kWithYuanbao;
    const Goods price =
        paid ? Goods{{kYuanbao, kind->at("YBCOST").get<int>()}} : Goods{{id, kind->at("number").get<int>()}};
    if (!paid && countInBag(hero, id) < kind->at("number").get<int>()) return {{"RES", kTooFewTokens}};
    if (paid && hero.yuanbao < kind->at("YBCOST").get<int>()) return {{"RES", kTooFewYuanbao}};

    std::vector<std::pair<int, int>> drawn;
    for (int turn = 0; turn < kind->at("DRAWS").get<int>(); ++turn) drawn.push_back(roll(session, id));
    std::erase_if(drawn, [](const auto& good) { return good.first == 0; });
    if (!fits(session.world, hero, drawn)) return {{"RES", kNoRoom}};
    if (charge(hero, price) != 0) return {{"RES", paid ? kTooFewYuanbao : kTooFewTokens}};

    int next = lastDrawId(session.server);
    Json answered = Json::array();
    for (const auto& [goods, count] : drawn) {
        grant(session.world, hero, {{goods, count}});
        hero.workshop.gemDraws.push_back({++next, goods, count, isRare(session.world, goods)});
        answered.push_back({{"id", int32(goods)}, {"count", int32(count)}});
    }
    trim(hero.workshop.gemDraws);
    return {{"RES", 0}, {"ID", int32(id)}, {"N", int32(countInBag(hero, id))}, {"A", answered}};
}

}  // namespace

Feature gemDrawFeature() {
    return {.commands = {{kGemState, gemState}, {kDraw, draw}}};
}

}  // namespace sandbox
