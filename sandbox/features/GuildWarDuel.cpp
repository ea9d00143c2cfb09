// The guild war's battlefield as its guilds and fighters see it: who of the guild stands there, the leaders putting
// members out before the collisions, and the duels of two who walk into each other, relayed as live duels are and
// judged by the first word of a win, a lost line or the time running out. Every right is checked here.
#include <algorithm>
#include <optional>
#include <tuple>

#include "sandbox/GuildWar.h"
#include "sandbox/features/GuildRules.h"
#include "sandbox/features/GuildWar.h"
#include "sandbox/features/GuildWarField.h"
#include "sandbox/features/Pvp.h"
#include "sandbox/game/DuelBook.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

enum CommandId {
    kMembers = 3206,
    kMemberChanged = 3207,
    kPutOut = 3208,
    kKickedOut = 3209,
    kChallenge = 3211,
    kMatched = 3212,
    kSync = 3213,
    kWon = 3214,
    kLost = 3215,
};
enum PutOutRefusal { kNoRight = 1, kTooLate = 2, kNotOnField = 3 };
enum Verdict { kGranted = 0, kRefused = 1 };

/// For one who never shows his duel's scene.
constexpr std::int64_t kArrivalSeconds = 30;
/// Past the time limit, for the clients' own word on it to come first.
constexpr std::int64_t kGraceSeconds = 10;

struct WarDuel {
    int area = 0;
    std::array<int, 2> fighters{};
    std::int64_t matchedAt = 0;
    std::set<int> ready;
    std::int64_t allReadyAt = 0;
    bool decided = false;
    std::int64_t decidedAt = 0;
    /// Verdicts that wait for their fighter's scene: pushed to a client still loading, they would be lost.
    std::map<int, std::pair<int, Json>> verdicts;

    int opponentOf(int uid) const { return fighters[0] == uid ? fighters[1] : fighters[0]; }
};

/// Whose life in which area's war.
using LifeKey = std::tuple<int, std::int64_t, int>;

struct WarDuels : DuelBook<WarDuel, kSync> {
    /// What a winner has left for his next duel of the war; a loser, and one who has not fought yet, has it whole.
    /// Kept while the server runs, as the field is.
    std::map<LifeKey, int> lifeLeft;
};

WarDuels& book(Server& server) {
    return server.state<WarDuels>();
}

// ---- Members.

Json memberRow(Server& server, const Hero& hero) {
    Guild* guild = server.guilds.book.guildOf(hero.uid);
    const GuildMember* member = guild ? guild->member(hero.uid) : nullptr;
    return {{"ID", hero.uid},
            {"NAME", hero.name},
            {"L", hero.level},
            {"OS", server.player(hero.uid) ? 1 : 0},
            {"OCC", member ? member->rank : 0}};
}

Json members(Session& session, const Json& request) {
    Server& server = session.server;
    const int area = request.at("ID");
    const Guild* guild = callerOf(session).guild;
    if (!guild || fieldAreaOf(server, session.hero().uid) != area)
        return {{"RES", 1}, {"ML", Json::array()}, {"TS", 0}, {"CS", 0}};
    Json list = Json::array();
    for (Session* player : fieldSessions(server, area)) {
        if (server.guilds.book.guildOf(player->hero().uid) == guild) list.push_back(memberRow(server, player->hero()));
    }
    const int onField = static_cast<int>(list.size());
    return {{"RES", 0}, {"ML", list}, {"TS", guild->members.size()}, {"CS", onField}};
}

Json putOut(Session& session, const Json& request) {
    Server& server = session.server;
    const int target = request.at("ID");
    const int area = request.at("AID");
    const auto [guild, self] = callerOf(session);
    const GuildMember* member = guild ? guild->member(target) : nullptr;
    if (!member || !isOfficer(self->rank) || isOfficer(member->rank) || fieldAreaOf(server, session.hero().uid) != area)
        return {{"RES", kNoRight}};
    if (warPhaseOf(server, area) >= kWarCountdown) return {{"RES", kTooLate}};
    Session* put = server.player(target);
    if (!put || fieldAreaOf(server, target) != area) return {{"RES", kNotOnField}};
    warAreaOf(server, area).fighter(target)->putOut = true;
    server.guilds.save();
    put->push(kKickedOut, {{"RES", 0}});
    takeOffField(server, target);
    return {{"RES", 0}};
}

// ---- Duels.

LifeKey lifeKey(Server& server, int area, int uid) {
    return {area, warAreaOf(server, area).opens, uid};
}

/// As the client is told of him: with the life that his last won duel of this war left him.
Json warDuelEntry(Server& server, int area, int uid, int position) {
    Json entry = duelEntryOf(server.world, *server.accounts.find(uid), position);
    const auto& left = book(server).lifeLeft;
    if (const auto found = left.find(lifeKey(server, area, uid)); found != left.end())
        entry["LF"] = std::min(found->second, entry.at("LF").get<int>());
    return entry;
}

/// A winner fights on with the life he says he has, at least 1 and at most his whole; a loser starts afresh.
void keepLife(Server& server, int area, int uid, std::optional<int> left) {
    const LifeKey key = lifeKey(server, area, uid);
    if (!left) {
        book(server).lifeLeft.erase(key);
        return;
    }
    const int whole = duelEntryOf(server.world, *server.accounts.find(uid), 0).at("LF");
    book(server).lifeLeft[key] = std::clamp(*left, 1, std::max(whole, 1));
}

bool isFree(Server& server, int area, int uid) {
    return fieldAreaOf(server, uid) == area && isFreeOnField(server, uid) && !book(server).relay.fightOf(uid);
}

Json challenge(Session& session, const Json& request) {
    Server& server = session.server;
    const int area = request.at("AID");
    const int self = session.hero().uid;
    const int other = request.at("ID");
    if (!isWarArea(server, area) || warPhaseOf(server, area) != kWarFight || warAreaOf(server, area).winner)
        return kNoReply;
    if (!isFree(server, area, self) || !isFree(server, area, other)) return kNoReply;
    if (fieldSideOf(server, self) == fieldSideOf(server, other)) return kNoReply;
    const std::array<int, 2> fighters{self, other};
    Json entries = Json::array();
    for (std::size_t place = 0; place < fighters.size(); ++place)
        entries.push_back(warDuelEntry(server, area, fighters[place], place == 0 ? 0 : 3));
    WarDuels& duels = book(server);
    const int id = duels.relay.open({fighters.begin(), fighters.end()});
    for (const int uid : fighters) setFighting(server, uid, true);
    duels.duels[id] = {.area = area, .fighters = fighters, .matchedAt = server.now()};
    duels.relay.pushToFight(server, id, kMatched, {{"USRS", entries}});
    return kNoReply;
}

/// A duel whose verdicts have all gone out is over, and its fighters are free again.
void closeIfDone(Server& server, int id) {
    WarDuels& duels = book(server);
    const auto found = duels.duels.find(id);
    if (found == duels.duels.end() || !found->second.decided || !found->second.verdicts.empty()) return;
    duels.relay.close(id);
    duels.duels.erase(found);
}

void deliver(Server& server, int id, WarDuel& duel, int uid) {
    const auto verdict = duel.verdicts.find(uid);
    if (verdict == duel.verdicts.end() || !duel.ready.contains(uid)) return;
    if (Session* player = server.player(uid)) player->push(verdict->second.first, verdict->second.second);
    duel.verdicts.erase(verdict);
    closeIfDone(server, id);
}

/// Both are free of the duel once it is decided; a loser pays a life and is a ghost for a while. Losers get 3215; a
/// winner who did not report it himself is told as if he had, and the one who did hears it in the reply.
void decide(Server& server, int id, const std::vector<int>& losers, int reporter = 0) {
    WarDuel& duel = book(server).duels.at(id);
    duel.decided = true;
    duel.decidedAt = server.now();
    const std::array<int, 2> fighters = duel.fighters;
    for (const int uid : fighters) {
        const bool lost = std::ranges::find(losers, uid) != losers.end();
        setFighting(server, uid, false);
        if (lost) {
            loseLife(server, uid);
            keepLife(server, duel.area, uid, std::nullopt);
        }
        if (uid != reporter && server.player(uid)) duel.verdicts[uid] = {lost ? kLost : kWon, {{"RES", 0}}};
    }
    for (const int uid : fighters) {
        const auto still = book(server).duels.find(id);
        if (still != book(server).duels.end()) deliver(server, id, still->second, uid);
    }
    closeIfDone(server, id);
}

Json sync(Session& session, const Json& request) {
    Server& server = session.server;
    const int uid = session.hero().uid;
    const int id = book(server).relay.fightOf(uid);
    WarDuel* duel = book(server).duelOf(uid);
    if (!duel) return kNoReply;
    if (request.value("X", 0) == kDuelReadyMarker && duel->ready.insert(uid).second) {
        if (duel->ready.size() == duel->fighters.size()) duel->allReadyAt = server.now();
        book(server).relay.relay(server, uid, request);
        deliver(server, id, *duel, uid);
        return kNoReply;
    }
    book(server).relay.relay(server, uid, request);
    return kNoReply;
}

Json won(Session& session, const Json& request) {
    Server& server = session.server;
    const int uid = session.hero().uid;
    const int left = request.value("BL", 0);
    WarDuel* duel = book(server).duelOf(uid);
    if (!duel || duel->decided) return {{"RES", kRefused}};
    const int area = duel->area;
    decide(server, book(server).relay.fightOf(uid), {duel->opponentOf(uid)}, uid);
    keepLife(server, area, uid, left);
    return {{"RES", kGranted}};
}

/// One who never shows his scene loses; a duel that outlasts its level's time limit is lost by both. A verdict
/// whose fighter never shows his scene is not kept for ever: he would never be free for another duel.
void judge(Server& server) {
    const std::int64_t now = server.now();
    const int limit = duelTimeLimit(server.world);
    std::vector<std::pair<int, std::vector<int>>> due;
    std::vector<int> unheard;
    for (const auto& [id, duel] : book(server).duels) {
        if (duel.decided) {
            if (now - duel.decidedAt >= kArrivalSeconds) unheard.push_back(id);
            continue;
        }
        if (duel.ready.size() < duel.fighters.size()) {
            if (now - duel.matchedAt < kArrivalSeconds) continue;
            std::vector<int> absent;
            for (const int uid : duel.fighters) {
                if (!duel.ready.contains(uid)) absent.push_back(uid);
            }
            due.emplace_back(id, absent);
        } else if (limit > 0 && now - duel.allReadyAt >= limit + kGraceSeconds) {
            due.emplace_back(id, std::vector<int>{duel.fighters.begin(), duel.fighters.end()});
        }
    }
    for (const int id : unheard) {
        book(server).duels.at(id).verdicts.clear();
        closeIfDone(server, id);
    }
    for (const auto& [id, losers] : due) decide(server, id, losers);
}

/// A lost line loses his duel. This runs before he is taken off the battlefield, which his life is counted on.
void leave(Session& session) {
    Server& server = session.server;
    const int uid = session.hero().uid;
    const int id = book(server).relay.fightOf(uid);
    if (WarDuel* duel = book(server).duelOf(uid)) {
        if (!duel->decided) decide(server, id, {uid});
        duel = book(server).duelOf(uid);
        if (duel) duel->verdicts.erase(uid);
        book(server).relay.remove(uid);
        closeIfDone(server, id);
    }
}

}  // namespace

Feature guildWarDuelFeature() {
    return {.commands = {{kMembers, members}, {kPutOut, putOut}, {kChallenge, challenge}, {kSync, sync}, {kWon, won}},
            .tick = judge,
            .leave = leave};
}

}  // namespace sandbox
