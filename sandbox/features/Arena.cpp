// The offline arena: a ladder of every hero who has entered it and of rivals that the server keeps, challenges
// a day (bought beyond the free ones), duels against a rival's stored copy, and the log of each side.
#include "sandbox/features/Arena.h"

#include <fmt/core.h>

#include <fstream>
#include <set>

#include "sandbox/features/Attributes.h"
#include "sandbox/features/Goods.h"
#include "sandbox/features/Skills.h"
#include "sandbox/features/Today.h"

namespace sandbox {
namespace {

constexpr int kFreeChallenges = 5;
constexpr int kMostPurchases = 5;
/// Purchases beyond this take a VIP level each.
constexpr int kPurchasesWithoutVip = 2;
constexpr int kFirstPrice = 10;
constexpr int kPriceStep = 10;
constexpr std::size_t kRivalsShown = 5;
constexpr std::size_t kLogKept = 20;
constexpr int kLuckyRanks = 10;
constexpr int kLuckyPrize = 50;
constexpr int kArenaMap = 10003;
/// How long a granted duel may be fought: its three minutes, and the way there.
constexpr std::int64_t kDuelSeconds = 200;

// These go out as "RES", where 0 means granted, so no refusal may have the value 0.
enum PurchaseRefusal { kNoYuanbao = 1, kNotVip = 2, kNotOpen = 3, kTodayMax = 4, kInDuel = 5 };
enum ChallengeRefusal { kRankChanged = 1, kResting = 2, kNoChallenges = 3, kNoSuchRival = 4 };
// As the client reports it in "W": here 0 is a win, whereas "RESUTL" in the log has 1 for one.
enum Outcome { kWon = 0, kLost = 1 };

/// The stored rivals' ranks, kept in a file beside the accounts.
struct StoredRivals {
    // Tells "not read yet" from "read, and there are none", which an empty map alone could not.
    bool loaded = false;
    std::map<int, int> ranks;  ///< Uid -> rank.
};

std::filesystem::path rivalsFile(Server& server) {
    return server.dataFolder / "arena.json";
}

// Reads the ranks once per server and hands out the same object from then on. Without a file, the
// rivals are ranked 1, 2, 3 and so on by uid; once there is a file, it alone decides which rivals
// are on the ladder and where.
StoredRivals& storedRivals(Server& server) {
    StoredRivals& rivals = server.state<StoredRivals>();
    if (rivals.loaded) return rivals;
    rivals.loaded = true;
    if (std::ifstream file(rivalsFile(server)); file) {
        const Json saved = Json::parse(file);
        // JSON keys are text, so the uids are turned back into numbers here and into text in
        // saveRivals.
        for (const auto& [uid, rank] : saved.at("ranks").items()) rivals.ranks[std::stoi(uid)] = rank;
    } else {
        int rank = 0;
        for (const Json& row : server.world.rows("SELECT UID FROM srv_arena_rival ORDER BY UID")) {
            rivals.ranks[row.at("UID")] = ++rank;
        }
    }
    return rivals;
}

void saveRivals(Server& server) {
    Json ranks = Json::object();
    for (const auto& [uid, rank] : storedRivals(server).ranks) ranks[std::to_string(uid)] = rank;
    std::ofstream(rivalsFile(server)) << Json{{"ranks", ranks}}.dump();
}

// Builds the rival afresh from his table row at each call, so changes to the returned hero are
// lost; what lasts of him is his rank, kept in StoredRivals. An unknown uid gives a default hero.
Hero storedRival(Server& server, int uid) {
    const Json& row = server.world.row("SELECT * FROM srv_arena_rival WHERE UID = ?", {uid});
    if (row.is_null()) return {};
    Hero rival{.uid = uid, .name = row.at("NAME"), .occupation = row.at("OCCUPATION"), .level = row.at("LEVEL")};
    learnSkills(server.world, rival);
    return rival;
}

int lowestRank(Server& server) {
    // An empty ladder gives 0, so the first to enter it gets rank 1.
    int lowest = 0;
    for (const ArenaPlace& place : arenaLadder(server)) lowest = std::max(lowest, place.rank);
    return lowest;
}

/// The hero comes onto the ladder below everyone at his first visit.
void enterLadder(Session& session) {
    Hero& hero = session.hero();
    // Rank 0 means that he has never entered, and arenaLadder leaves such heroes out. With the
    // lowest at 30 he becomes 31st; on later visits his rank stays as it is.
    if (hero.arena.rank == 0) hero.arena.rank = lowestRank(session.server) + 1;
}

int fightPowerOf(World& world, const Hero& hero) {
    return figuresOf(world, hero).at("UDATA").at("TOTAL_FIGHT_POWER");
}

int priceOf(const Hero& hero) {
    // The first purchase costs 10, the second 20 and the fifth 50. After that 0 tells the client
    // that nothing is left to buy; it is not a free purchase, since buy refuses before it charges.
    return hero.arena.bought >= kMostPurchases ? 0 : kFirstPrice + kPriceStep * hero.arena.bought;
}

Goods rankAward(int rank) {
    // Rank 1 shows 2950 coins and 58 reputation. Coins stop falling at 500 from rank 50 on,
    // reputation at 5 from rank 28 on.
    return {{kCoin, std::max(500, 3000 - 50 * rank)}, {kReputation, std::max(5, 60 - 2 * rank)}};
}

Goods duelAward(bool won) {
    return won ? Goods{{kCoin, 300}, {kReputation, 10}} : Goods{{kCoin, 100}, {kReputation, 3}};
}

std::string clockText(std::int64_t at) {
    // The remainder is taken first, then the division: 3725 seconds into a day are 62 minutes,
    // which give "01:02 " with its closing space.
    const std::int64_t minutes = at % kSecondsPerDay / 60;
    return fmt::format("{:02}:{:02} ", minutes / 60, minutes % 60);
}

// "CF" is 1 in the log of the one who was challenged. "RANKING" is the rank he came to by this
// duel, or 0 if it moved nobody.
Json logLine(const ArenaDuel& duel) {
    return {{"TS", clockText(duel.at)},
            {"CF", duel.challenged ? 1 : 0},
            {"RIVALID", duel.rival},
            {"RIVALNAME", duel.rivalName},
            {"RESUTL", duel.won ? 1 : 0},
            {"RANKING", duel.rank},
            {"FIID", duel.id}};
}

/// The nearest above him, or below where there are not enough above.
std::vector<const ArenaPlace*> rivalsNear(const std::vector<ArenaPlace>& ladder, const Hero& hero) {
    // The pointers lead into `ladder`, which must therefore outlive the result.
    std::vector<const ArenaPlace*> above;
    std::vector<const ArenaPlace*> below;
    for (const ArenaPlace& place : ladder) {
        if (place.fighter.uid == hero.uid) continue;
        (place.rank < hero.arena.rank ? above : below).push_back(&place);
    }
    // The ladder is best first, so the last five above him are the nearest. A hero at rank 9 sees
    // 4 to 8; one at rank 3 sees 1 and 2, then 4, 5 and 6 from below.
    std::vector<const ArenaPlace*> shown(above.end() - std::min(above.size(), kRivalsShown), above.end());
    for (const ArenaPlace* place : below) {
        if (shown.size() == kRivalsShown) break;
        shown.push_back(place);
    }
    return shown;
}

Json info(Session& session, const Json&) {
    // Must come before the ladder is read: his rank splits the rivals into those above and below,
    // and sets the award shown.
    enterLadder(session);
    Hero& hero = session.hero();
    const std::vector<ArenaPlace> ladder = arenaLadder(session.server);
    Json rivals = Json::array();
    for (const ArenaPlace* place : rivalsNear(ladder, hero)) {
        const Hero& rival = place->fighter;
        rivals.push_back({{"ID", rival.uid},
                          {"NT", rival.name},
                          {"LT", rival.level},
                          {"RT", place->rank},
                          {"FV", fightPowerOf(session.world, rival)},
                          {"O", rival.occupation},
                          {"LUCKY", 0}});
    }
    Json log = Json::array();
    for (const ArenaDuel& duel : hero.arena.log) log.push_back(logLine(duel));
    Json award = Json::array();
    for (const auto& [id, count] : rankAward(hero.arena.rank)) award.push_back({{"ID", id}, {"NUM", count}});
    return {{"RES", 0},
            {"AWARD", {{"CR", hero.arena.rank}, {"A", award}}},
            {"FR", log},
            {"CL", rivals},
            {"CC", hero.arena.challengesLeft},
            {"AC", priceOf(hero)}};
}

/// The ranks of today's draw follow from the day, those of the last one from the day before.
std::vector<int> luckyRanks(std::int64_t day, int lowest) {
    // The set drops repeated draws and puts the ranks in ascending order. The same day with the
    // same `lowest` gives the same ranks, so no draw has to be stored.
    std::set<int> ranks;
    std::uint64_t seed = static_cast<std::uint64_t>(day) * 2654435761u + 17;
    // Stopping at `lowest` keeps the loop finite: a ladder of 4 ranks can yield no more than 4
    // different ones. With `lowest` at 0 the body is not entered, so nothing is divided by zero.
    while (std::ssize(ranks) < std::min(kLuckyRanks, lowest)) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        // The shift leaves 31 bits, and the remainder plus 1 falls between 1 and `lowest`.
        ranks.insert(1 + static_cast<int>((seed >> 33) % static_cast<std::uint64_t>(lowest)));
    }
    return {ranks.begin(), ranks.end()};
}

Json lucky(Session& session, const Json&) {
    Server& server = session.server;
    const std::vector<ArenaPlace> ladder = arenaLadder(server);
    const int lowest = ladder.empty() ? 0 : ladder.back().rank;
    Json previous = Json::array();
    int seq = 0;
    for (const int rank : luckyRanks(server.today() - 1, lowest)) {
        // The name shown is that of whoever holds the rank now, as yesterday's ladder is not kept.
        // A rank that nobody holds goes out with uid 0 and no name.
        const auto holder = std::ranges::find(ladder, rank, &ArenaPlace::rank);
        const Hero* fighter = holder == ladder.end() ? nullptr : &holder->fighter;
        previous.push_back({{"UID", fighter ? fighter->uid : 0},
                            {"RANK", rank},
                            {"SEX", fighter ? fighter->sex() : 0},
                            {"NAME", fighter ? fighter->name : ""},
                            {"SEQNO", ++seq},
                            {"TYPE", kYuanbao},
                            {"BINGGO", 1},
                            {"VALUE", kLuckyPrize}});
    }
    Json current = Json::array();
    seq = 0;
    for (const int rank : luckyRanks(server.today(), lowest)) {
        current.push_back({{"RANK", rank}, {"SEQNO", ++seq}, {"TYPE", kYuanbao}, {"VALUE", kLuckyPrize}});
    }
    return {{"RES", 0}, {"OL", previous}, {"NL", current}};
}

/// A granted duel holds the hero's arena until it is reported, or until its fight must have ended.
bool inDuel(const Server& server, const ArenaStanding& arena) {
    // A duel granted at 1000 blocks the next until 1200. Running out frees the hero for another
    // challenge but leaves pendingRival set, and report goes by that alone, so a late result is
    // still taken.
    return arena.pendingRival != 0 && server.now() - arena.pendingSince < kDuelSeconds;
}

Json buy(Session& session, const Json&) {
    Hero& hero = session.hero();
    // Reads the hero when called, so a refusal also carries his present count and price.
    const auto refuse = [&](int code) {
        return Json{{"RES", code}, {"COUNT", hero.arena.challengesLeft}, {"GOLD", priceOf(hero)}};
    };
    if (hero.arena.rank == 0) return refuse(kNotOpen);
    if (inDuel(session.server, hero.arena)) return refuse(kInDuel);
    if (hero.arena.bought >= kMostPurchases) return refuse(kTodayMax);
    // Without VIP he may buy twice; the third purchase takes VIP 1, and VIP 3 opens all five.
    if (hero.arena.bought >= kPurchasesWithoutVip + hero.vip) return refuse(kNotVip);
    // Charging comes after the other checks because it is the step that takes something; a result
    // other than 0 means that he could not pay. The price has to be read before `bought` goes up.
    if (charge(hero, {{kYuanbao, priceOf(session.hero())}}) != 0) return refuse(kNoYuanbao);
    // Charging replaces the hero, so he is looked up again.
    Hero& paid = session.hero();
    ++paid.arena.bought;
    ++paid.arena.challengesLeft;
    return {{"RES", 0}, {"COUNT", paid.arena.challengesLeft}, {"GOLD", priceOf(paid)}};
}

/// The rival as the ladder has him, or null.
std::optional<ArenaPlace> placeOf(Server& server, int uid) {
    for (ArenaPlace& place : arenaLadder(server)) {
        // The ladder is a temporary made for this search, so the place can be moved out of it. The
        // result is a copy of the hero, and changing it does not reach his account.
        if (place.fighter.uid == uid) return std::move(place);
    }
    return std::nullopt;
}

Json challenge(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int rivalId = request.at("T");
    const std::optional<ArenaPlace> rival = placeOf(session.server, rivalId);
    if (!rival || rivalId == hero.uid || hero.arena.rank == 0) return {{"RES", kNoSuchRival}};
    // The client sends both ranks as it last saw them. If it was shown 7 against 5 and the rival
    // has since dropped to 6, the challenge is refused, so nobody fights for a place that has
    // changed hands.
    if (request.at("SR") != hero.arena.rank || request.at("TR") != rival->rank) return {{"RES", kRankChanged}};
    if (hero.arena.challengesLeft <= 0) return {{"RES", kNoChallenges}};
    if (inDuel(session.server, hero.arena)) return {{"RES", kResting}};

    // The challenge is spent when the duel is granted, not when it is reported, so a duel that is
    // never reported still costs one.
    --hero.arena.challengesLeft;
    hero.arena.pendingRival = rivalId;
    hero.arena.pendingSince = session.server.now();
    // Marks him as being on the arena's map until report sets it back to 0.
    hero.run = kArenaMap;
    Hero fighter = rival->fighter;
    Json figures = fightValuesOf(session.world, fighter);
    figures.update({{"ID", fighter.uid},
                    {"NM", fighter.name},
                    {"OCCU", fighter.occupation},
                    {"LV", fighter.level},
                    {"POS", rival->rank},
                    {"SK", learntSkillsOf(session.world, fighter)}});
    return {{"RES", 0}, {"IF", figures}};
}

// A hero with an account has his rank changed in memory alone, and report saves him once his log
// is written too. A stored rival has no account, so his rank is written to the file at once.
void setRank(Server& server, int uid, int rank) {
    if (Hero* hero = server.accounts.find(uid)) {
        hero->arena.rank = rank;
        return;
    }
    storedRivals(server).ranks[uid] = rank;
    saveRivals(server);
}

void logDuel(Hero& hero, ArenaDuel duel) {
    // The newest comes first, so cutting the list to 20 drops the oldest.
    hero.arena.log.insert(hero.arena.log.begin(), std::move(duel));
    if (hero.arena.log.size() > kLogKept) hero.arena.log.resize(kLogKept);
}

Json report(Session& session, const Json& request) {
    Server& server = session.server;
    Hero& hero = session.hero();
    const int rivalId = request.at("T");
    // A copy made before any rank moves, so rival->rank below is still his rank from before the
    // duel.
    const std::optional<ArenaPlace> rival = placeOf(server, rivalId);
    if (hero.arena.pendingRival == 0 || rivalId != hero.arena.pendingRival || !rival) return {{"RES", 1}};
    // Cleared before anything is awarded, so that a second report of the same duel is refused.
    hero.arena.pendingRival = 0;
    hero.run = 0;

    const bool won = request.at("W") == kWon;
    const int myRank = hero.arena.rank;
    // Ranks change hands only when the lower-placed hero wins: the 9th beating the 4th becomes
    // 4th, and the loser 9th. Beating someone below him, or losing, moves nobody.
    const bool swaps = won && rival->rank < myRank;
    if (swaps) {
        hero.arena.rank = rival->rank;
        setRank(server, rivalId, myRank);
    }
    // The remainder keeps the time within an int. Both sides' logs get the same id.
    const int id = static_cast<int>(server.now() % 1000000000);
    logDuel(hero, {.id = id,
                   .at = server.now(),
                   .challenged = false,
                   .rival = rivalId,
                   .rivalName = rival->fighter.name,
                   .won = won,
                   .rank = swaps ? hero.arena.rank : 0});
    // Stored rivals have no account and so no log.
    if (Hero* other = server.accounts.find(rivalId)) {
        logDuel(*other, {.id = id,
                         .at = server.now(),
                         .challenged = true,
                         .rival = hero.uid,
                         .rivalName = hero.name,
                         .won = !won,
                         .rank = swaps ? myRank : 0});
        server.accounts.save(*other);
    }
    const Goods award = duelAward(won);
    grant(session.world, session.hero(), award);
    countToday(session.world, session.hero(), Deed::ArenaDuelFought);
    return {{"RES", 0}, {"A", goodsList(award)}};
}

}  // namespace

// Copies the fighters, accounts first and stored rivals after them, and sorts by rank with ties
// left in that order. It is built anew at each call, so a caller sees the ranks as they stood then
// and should keep one ladder for related lookups.
std::vector<ArenaPlace> arenaLadder(Server& server) {
    std::vector<ArenaPlace> ladder;
    for (const auto& [uid, hero] : server.accounts.all()) {
        if (hero.arena.rank > 0) ladder.push_back({hero.arena.rank, hero});
    }
    for (const auto& [uid, rank] : storedRivals(server).ranks) ladder.push_back({rank, storedRival(server, uid)});
    std::ranges::stable_sort(ladder, {}, &ArenaPlace::rank);
    return ladder;
}

Feature arenaFeature() {
    return {.commands = {{2600, info}, {2602, lucky}, {2604, buy}, {2605, challenge}, {2606, report}},
            .newDay = [](Hero& hero, Server&) {
                // Set, not added to, so challenges left over from yesterday lapse. Rank, log and a
                // pending duel carry over.
                hero.arena.challengesLeft = kFreeChallenges;
                hero.arena.bought = 0;
            }};
}

}  // namespace sandbox
