// The ranking lists, drawn from every hero, walker and stand-in player there is.
#include "sandbox/features/Rankings.h"

#include <algorithm>

#include "sandbox/features/Arena.h"
#include "sandbox/features/Attributes.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

// Command ids, matched to their handlers in rankingFeature.
constexpr int kRanking = 28;
constexpr int kArenaRanking = 2601;
constexpr int kTowerRanking = 4407;
constexpr int kRowsPerPage = 10;
/// Beyond this place a player is out of the list, and told 0 as his rank.
constexpr int kRankedPlaces = 100;
// The values that a request sends as T. The check in rankings relies on their running without a
// gap from kFightPower to kReputation, so a new list must extend that range.
enum List { kFightPower = 0, kLevel = 1, kArena = 2, kReputation = 3 };

// One row of any list, whatever its source. Both entryOf and everyone fill it by position, so a
// field added or moved here must be added or moved in both.
struct Entry {
    int uid = 0;
    std::string name;
    int occupation = 0;
    int camp = 0;
    std::string guild;
    int level = 0;
    int power = 0;
    int reputation = 0;
    int floor = 0;  ///< A floor of the tower's table; 0 for none climbed.
    int towerScore = 0;
};

// The fight power is worked out afresh from the hero's figures, not stored, which makes this the
// costly part of building a list.
Entry entryOf(Server& server, const Hero& hero) {
    const Guild* guild = server.guilds.book.guildOf(hero.uid);
    return {hero.uid,
            hero.name,
            hero.occupation,
            hero.camp,
            guild ? guild->name : "",
            hero.level,
            figuresOf(server.world, hero).at("UDATA").at("TOTAL_FIGHT_POWER").get<int>(),
            hero.reputation,
            hero.tower.bestLevel,
            hero.tower.bestScore};
}

// Gathers all three sources anew on each call; nothing is kept between requests, so a list shows
// the state of the moment.
std::vector<Entry> everyone(Server& server) {
    std::vector<Entry> entries;
    for (const auto& [uid, hero] : server.accounts.all()) entries.push_back(entryOf(server, hero));
    for (const Walker& walker : server.walkers) entries.push_back(entryOf(server, walker.hero));
    for (const Json& row : server.world.rows("SELECT * FROM srv_ranking_standin")) {
        entries.push_back({row.at("UID"), row.at("NAME"), row.at("OCCUPATION"), row.at("CAMP"), row.at("GUILD"),
                           row.at("LEVEL"), row.at("POWER"), row.at("REPUTATION"), row.at("FLOOR"),
                           row.at("TOWER_SCORE")});
    }
    return entries;
}

// kArena never gets here, since ranked and listPage both treat it apart; the default therefore
// serves kFightPower.
int valueOf(const Entry& entry, int list) {
    switch (list) {
        case kLevel: return entry.level;
        case kReputation: return entry.reputation;
        default: return entry.power;
    }
}

/// The arena's ladder, in its order.
std::vector<Entry> arenaEntries(Server& server) {
    std::vector<Entry> entries;
    // The ladder's order is the ranking, so these entries must not be sorted again.
    for (const ArenaPlace& place : arenaLadder(server)) entries.push_back(entryOf(server, place.fighter));
    if (entries.size() > kRankedPlaces) entries.resize(kRankedPlaces);
    return entries;
}

/// Best first.
std::vector<Entry> ranked(Server& server, int list) {
    if (list == kArena) return arenaEntries(server);
    std::vector<Entry> entries = everyone(server);
    // Equal values go to the lower uid, so the order stays the same between requests and pages fit
    // together: with 900 power each, uid 3 stands before uid 7.
    std::ranges::stable_sort(entries, [list](const Entry& a, const Entry& b) {
        return valueOf(a, list) != valueOf(b, list) ? valueOf(a, list) > valueOf(b, list) : a.uid < b.uid;
    });
    // Cut only after sorting, so that the best hundred remain; rankOf then finds no entry for the
    // hundred and first and gives 0.
    if (entries.size() > kRankedPlaces) entries.resize(kRankedPlaces);
    return entries;
}

// Counts from 1, leaving 0 free to mean "not on the list".
int rankOf(const std::vector<Entry>& entries, int uid) {
    const auto mine = std::ranges::find(entries, uid, &Entry::uid);
    return mine == entries.end() ? 0 : static_cast<int>(mine - entries.begin()) + 1;
}

/// The ten from place `first` on, each made by `row`.
Json page(const std::vector<Entry>& entries, int first, auto row) {
    Json rows = Json::array();
    // With 97 entries, a first of 95 gives places 95, 96 and 97. The lower bound of 1 matters
    // because place - 1 is cast to an unsigned index, where a negative number would turn huge.
    for (int place = std::max(first, 1); place < first + kRowsPerPage && place <= std::ssize(entries); ++place) {
        rows.push_back(row(entries[static_cast<std::size_t>(place - 1)], place));
    }
    return rows;
}

Json listPage(Session& session, int list, int first) {
    const std::vector<Entry> entries = ranked(session.server, list);
    const Json rows = page(entries, first, [list](const Entry& entry, int place) {
        // The arena has no score to show, so V repeats the place there.
        return Json{{"P", place},        {"V", list == kArena ? place : valueOf(entry, list)},
                    {"ID", entry.uid},   {"OCCU", entry.occupation},
                    {"ZID", entry.camp}, {"NA", entry.name},
                    {"BN", entry.guild}};
    });
    // ME is looked up in the whole list, so the player learns his rank whichever page he asked
    // for.
    return {{"RES", 0}, {"T", list}, {"ME", rankOf(entries, session.hero().uid)}, {"FS", rows}};
}

Json rankings(Session& session, const Json& request) {
    const int list = request.at("T");
    // An unknown list still gets every key of a normal answer, with no rows and no rank.
    if (list < kFightPower || list > kReputation) return {{"RES", 1}, {"T", list}, {"ME", 0}, {"FS", Json::array()}};
    return listPage(session, list, request.at("F"));
}

Json arenaRankings(Session& session, const Json&) {
    return listPage(session, kArena, 1);
}

/// Only those who have climbed are on the tower's list, best score first.
std::vector<Entry> climbers(Server& server) {
    // Unlike the other lists this one is not cut at kRankedPlaces: a climber in place 150 is told
    // 150, and pages go on to the last climber.
    std::vector<Entry> entries = everyone(server);
    std::erase_if(entries, [](const Entry& entry) { return entry.floor == 0; });
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        return a.towerScore != b.towerScore ? a.towerScore > b.towerScore : a.uid < b.uid;
    });
    return entries;
}

Json towerRankings(Session& session, const Json& request) {
    const std::vector<Entry> entries = climbers(session.server);
    const Json rows = page(entries, request.at("F"), [](const Entry& entry, int place) {
        return Json{{"P", place},        {"UID", entry.uid},       {"NA", entry.name}, {"BN", entry.guild},
                    {"ID", entry.floor}, {"TS", entry.towerScore}, {"FV", entry.power}};
    });
    return {{"RES", 0}, {"ME", rankOf(entries, session.hero().uid)}, {"FS", rows}};
}

}  // namespace

// Uses the same list as towerRankings, so both give the same place. Each call rebuilds and sorts
// that list, so it is better not called in a loop over heroes.
int towerRankOf(Server& server, int uid) {
    return rankOf(climbers(server), uid);
}

Feature rankingFeature() {
    return {.commands = {{kRanking, rankings}, {kArenaRanking, arenaRankings}, {kTowerRanking, towerRankings}}};
}

}  // namespace sandbox
