// Live duels: the hero's record, fights bought with yuanbao, the queue that pairs the two who have waited longest,
// the relay of their records, and the verdict. The server judges only what a server can see: who never came, who
// gave up or lost his line, the time running out, and the first word of a win. Hits, life and death are the
// clients' business.
#include "sandbox/features/Pvp.h"

#include <algorithm>

#include "sandbox/features/Attributes.h"
#include "sandbox/features/Goods.h"
#include "sandbox/features/Schedule.h"
#include "sandbox/game/DuelBook.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

enum CommandId { kRecord = 5000, kBuy = 5001, kMatch = 5002, kMatched = 5004, kSync = 5005 };
enum Step { kStart = 0, kCancel = 1, kGiveUp = 2, kWon = 3 };
enum RecordRefusal { kClosed = 1, kNotOpen = 3 };
enum BuyRefusal { kShort = 1, kNoPrice = 2 };

constexpr int kDuelFunction = 301;
constexpr int kFreeDuels = 5;
constexpr std::int64_t kArrivalSeconds = 30;
constexpr std::int64_t kGraceSeconds = 10;
constexpr int kWinnersHonour = 20;
constexpr int kLosersHonour = 5;

/// Why a fighter lost: one who fought to the end still earns a little honour.
enum class Loss { None, Fought, Forfeit };

struct Duel {
    std::vector<int> fighters;  ///< In the order they queued.
    std::int64_t matchedAt = 0;
    std::set<int> ready;
    std::int64_t allReadyAt = 0;
    std::set<int> arrived;
    bool decided = false;
};

struct DuelState : DuelBook<Duel, kSync> {
    std::vector<int> queue;
};

DuelState& duels(Server& server) {
    return server.state<DuelState>();
}

int duelsLeft(const Hero& hero) {
    return std::max(kFreeDuels + hero.duels.bought - hero.duels.fought, 0);
}

// ---- The record and the purchase.

Json record(Session& session, const Json&) {
    const Hero& hero = session.hero();
    if (!isDuelTime(session.server)) return {{"RES", kClosed}};
    if (!hero.functions.contains(kDuelFunction)) return {{"RES", kNotOpen}};
    return {{"RES", 0}, {"VC", hero.duels.won}, {"HV", hero.honour}, {"C", duelsLeft(hero)}, {"T", hero.duels.bought}};
}

Json buy(Session& session, const Json&) {
    Hero& hero = session.hero();
    const Json& row =
        session.world.row("SELECT YB FROM tbl_PVP_Buy_Price_init WHERE TIMES = ?", {hero.duels.bought + 1});
    if (row.is_null()) return {{"RES", kNoPrice}};
    if (charge(hero, {{kYuanbao, row.at("YB").get<int>()}}) != 0) return {{"RES", kShort}};
    ++hero.duels.bought;
    return {{"RES", 0}};
}

// ---- The queue.

void match(Server& server) {
    DuelState& state = duels(server);
    while (state.queue.size() >= 2) {
        const std::vector<int> fighters{state.queue[0], state.queue[1]};
        state.queue.erase(state.queue.begin(), state.queue.begin() + 2);
        Json entries = Json::array();
        for (std::size_t place = 0; place < fighters.size(); ++place) {
            Hero& hero = *server.accounts.find(fighters[place]);
            ++hero.duels.fought;
            server.accounts.save(hero);
            entries.push_back(duelEntryOf(server.world, hero, place == 0 ? 0 : 3));
        }
        const int id = state.relay.open(fighters);
        state.duels[id] = {.fighters = fighters, .matchedAt = server.now()};
        state.relay.pushToFight(server, id, kMatched, {{"USRS", entries}});
    }
}

// ---- The verdict.

/// Each fighter who is not among the losers wins. Every one still connected is told, losers by name, so that the
/// winner's client takes them off its map; his wallet follows when he next settles.
void decide(Server& server, int id, const std::map<int, Loss>& losers) {
    Duel& duel = duels(server).duels.at(id);
    if (duel.decided) return;
    duel.decided = true;
    Json named = Json::array();
    for (const auto& [uid, loss] : losers) named.push_back({{std::to_string(uid), 0}});
    const std::vector<int> fighters = duel.fighters;
    for (const int uid : fighters) {
        Hero* hero = server.accounts.find(uid);
        if (!hero) continue;
        const auto loss = losers.find(uid);
        const bool won = loss == losers.end();
        const int honour = won ? kWinnersHonour : loss->second == Loss::Fought ? kLosersHonour : 0;
        if (won) ++hero->duels.won;
        grant(server.world, *hero, {{kHonour, honour}});
        server.accounts.save(*hero);
        if (Session* session = server.player(uid)) {
            session->push(
                kMatch,
                {{"R", won ? 1 : 0}, {"UID", named}, {"AWARD", Json::array({{{"id", kHonour}, {"count", honour}}})}});
        }
    }
}

int opponentOf(const Duel& duel, int uid) {
    return duel.fighters.front() == uid ? duel.fighters.back() : duel.fighters.front();
}

void forfeit(Server& server, int uid) {
    const int id = duels(server).relay.fightOf(uid);
    if (id != 0) decide(server, id, {{uid, Loss::Forfeit}});
}

/// Absence, and the time running out.
void judge(Server& server) {
    const std::int64_t now = server.now();
    const int limit = duelTimeLimit(server.world);
    std::vector<int> undecided;
    for (const auto& [id, duel] : duels(server).duels) {
        if (!duel.decided) undecided.push_back(id);
    }
    for (const int id : undecided) {
        const auto found = duels(server).duels.find(id);
        if (found == duels(server).duels.end()) continue;
        const Duel& duel = found->second;
        if (duel.ready.size() < duel.fighters.size()) {
            if (now - duel.matchedAt < kArrivalSeconds) continue;
            std::map<int, Loss> absent;
            for (const int uid : duel.fighters) {
                if (!duel.ready.contains(uid)) absent[uid] = Loss::Forfeit;
            }
            decide(server, id, absent);
        } else if (limit > 0 && now - duel.allReadyAt >= limit + kGraceSeconds) {
            std::map<int, Loss> everyone;
            for (const int uid : duel.fighters) everyone[uid] = Loss::Fought;
            decide(server, id, everyone);
        }
    }
}

/// Takes him out of his duel's room; a room that nobody is in any more is gone.
void leaveDuel(Server& server, int uid) {
    DuelState& state = duels(server);
    const int id = state.relay.remove(uid);
    if (id != 0 && state.relay.membersOf(id).empty()) state.duels.erase(id);
}

// ---- The commands.

Json step(Session& session, const Json& request) {
    Server& server = session.server;
    DuelState& state = duels(server);
    const int uid = session.hero().uid;
    const bool queued = std::ranges::find(state.queue, uid) != state.queue.end();
    switch (request.at("T").get<int>()) {
        case kStart:
            // One who never came to his decided duel is free again when he asks for the next.
            if (const Duel* duel = state.duelOf(uid); duel && duel->decided) leaveDuel(server, uid);
            if (!queued && !state.relay.fightOf(uid) && duelsLeft(session.hero()) > 0) state.queue.push_back(uid);
            match(server);
            break;
        case kCancel: std::erase(state.queue, uid); break;
        case kGiveUp: forfeit(server, uid); break;
        case kWon:
            if (const Duel* duel = state.duelOf(uid))
                decide(server, state.relay.fightOf(uid), {{opponentOf(*duel, uid), Loss::Fought}});
            break;
    }
    return kNoReply;
}

Json sync(Session& session, const Json& request) {
    // The older request under this id, which only says "ready".
    if (request.size() == 1 && request.contains("FLAG")) return refusal(kSync, request);
    Server& server = session.server;
    const int uid = session.hero().uid;
    Duel* duel = duels(server).duelOf(uid);
    if (!duel) return kNoReply;
    if (request.value("X", 0) == kDuelReadyMarker && duel->ready.insert(uid).second &&
        duel->ready.size() == duel->fighters.size())
        duel->allReadyAt = server.now();
    duels(server).relay.relay(server, uid, request);
    return kNoReply;
}

void settle(Session& session) {
    const int uid = session.hero().uid;
    Duel* duel = duels(session.server).duelOf(uid);
    if (!duel) return;
    if (session.view.scene == kArenaMap) {
        duel->arrived.insert(uid);
    } else if (duel->arrived.contains(uid)) {
        // Gone before the end, or back after it. One who has not come yet may still come, also to a duel decided
        // meanwhile, and hear how it ended.
        forfeit(session.server, uid);
        leaveDuel(session.server, uid);
    }
}

void leave(Session& session) {
    const int uid = session.hero().uid;
    std::erase(duels(session.server).queue, uid);
    forfeit(session.server, uid);
    leaveDuel(session.server, uid);
}

}  // namespace

namespace {

Json skillsOf(World& world, const Hero& hero) {
    Json skills = Json::array();
    const Json& role = world.row("SELECT pugong FROM tbl_role_conf WHERE OCCUPATION = ?", {hero.occupation});
    std::string steps = role.is_null() ? "" : role.at("pugong").get<std::string>();
    for (std::size_t start = 0; start < steps.size();) {
        const std::size_t end = std::min(steps.find(',', start), steps.size());
        skills.push_back({{"ID", std::stoi(steps.substr(start, end - start))}});
        start = end + 1;
    }
    for (const auto& [id, skill] : hero.skills) skills.push_back({{"ID", id}});
    return skills;
}

}  // namespace

Json duelEntryOf(World& world, const Hero& hero, int position) {
    Json entry = fighterOf(world, hero);
    entry["POS"] = position;
    entry["SK"] = skillsOf(world, hero);
    return entry;
}

int duelTimeLimit(World& world) {
    const Json& level = world.row("SELECT TIMELIMIT FROM tbl_level WHERE ID = ?", {kArenaMap});
    return level.is_null() || level.at("TIMELIMIT").is_null() ? 0 : level.at("TIMELIMIT").get<int>();
}

bool isInDuel(Session& session) {
    return duels(session.server).relay.fightOf(session.hero().uid) != 0;
}

Feature pvpFeature() {
    return {.commands = {{kRecord, record}, {kBuy, buy}, {kMatch, step}, {kSync, sync}},
            .settle = settle,
            .tick = judge,
            .leave = leave,
            .newDay = [](Hero& hero, Server&) { hero.duels.fought = hero.duels.bought = 0; }};
}

}  // namespace sandbox
