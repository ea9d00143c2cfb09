// The guild war's contest: each area's timetable from the server's clock, the guilds' bids and their messages, the
// bets on the two best, the entries of their members, and the holder that the war leaves behind. Every right is
// checked here from the server's own records, whatever the client claims.
#include "sandbox/features/GuildWar.h"

#include <algorithm>
#include <array>

#include "sandbox/features/GuildRules.h"
#include "sandbox/game/Server.h"
#include "sandbox/game/WeekClock.h"

namespace sandbox {
namespace {

enum Command {
    kPanel = 3200,
    kBid = 3201,
    kBidMessages = 3202,
    kBet = 3203,
    kEnter = 3205,
    kAreas = 3218,
};
enum BidKind { kFromWealth = 1, kFromYuanbao = 2 };
enum BetKind { kYuanbaoBet = 1, kChipBet = 2 };
enum Code {
    kOk = 0,
    kShort = 1,
    kWrongPhase = 2,
    kNoRight = 3201,
    kNotOpen = 3202,
    kOtherSide = 3203,
    kNotEntitled = 3204,
    kNoSuchSide = 3205,
    kNoGuildBid = 3209,
    kElsewhere = 3211,
    kNotAbove0 = 3212,
    kBetsFull = 3213,
    kFreeChipUsed = 3214,
};
// Limits the pages of messages and also the ranking rows in the bidding panel.
constexpr std::size_t kMessagesShown = 10;
constexpr int kNotASide = -1;

/// When one war's phases end, in calendar seconds; each runs from the end of the one before.
struct Timetable {
    std::int64_t opens = 0;
    // A phase's number is its index, so the phases must stay consecutive.
    std::array<std::int64_t, kWarEnded + 1> ends{};  ///< By phase; the ended phase lasts to the fight day's midnight.

    // A default table is all zeros, which is how timetableOf() reports an area without its rows.
    bool exists() const { return ends[kWarEnded] > 0; }
    // Not meant for the idle phase, which has no start; startWarPhase() handles that one
    // separately.
    std::int64_t startOf(int phase) const { return phase == kWarBidding ? opens : ends[phase - 1]; }
    int phaseAt(std::int64_t now) const {
        if (!exists() || now < opens) return kWarIdle;
        for (int phase = kWarBidding; phase <= kWarEnded; ++phase) {
            // An end belongs to the next phase: at exactly ends[kWarBidding] the betting has
            // begun.
            if (now < ends[phase]) return phase;
        }
        return kWarIdle;
    }
};

// Seconds since midnight, with missing columns read as 0: 20:30 gives 72000 + 1800 = 73800.
std::int64_t clockOf(const Json& row, const char* hour, const char* minute) {
    return row.value(hour, 0) * std::int64_t{3600} + row.value(minute, 0) * std::int64_t{60};
}

/// The war of the last bidding day up to now, or the one that a test has begun.
Timetable timetableOf(Server& server, const WarArea& area) {
    World& world = server.world;
    const Json& row = world.row("SELECT * FROM tbl_FactionFighting_Base_conf WHERE ID = ?", {area.id});
    const Json& spans = world.row("SELECT * FROM srv_guild_war_area WHERE AREA_ID = ?", {area.id});
    if (row.is_null() || spans.is_null()) return {};
    const std::int64_t bidFrom = clockOf(row, "bid_start_hour", "bid_start_minus");
    // At least one second, so that a bidding end not later than its start still leaves a phase of
    // positive length.
    const std::int64_t bidding = std::max<std::int64_t>(clockOf(row, "bid_end_hour", "bid_end_minus") - bidFrom, 1);
    Timetable table{.opens = area.shiftedOpens};
    // A shifted opening, set by startWarPhase(), replaces the calendar's one; 0 means there is
    // none.
    if (!table.opens) {
        const std::int64_t today = server.today();
        // Days since the last bidding weekday. The remainder of a negative number is negative in
        // C++, hence the added 7: weekday 2 with bidding on 5 gives -3, then 4 days back. On the
        // bidding day itself it is 0, so before the opening hour the war still lies ahead.
        const std::int64_t back = ((weekdayOf(today) - row.value("begin_time", 0)) % 7 + 7) % 7;
        table.opens = (today - back) * kSecondsPerDay + bidFrom;
    }
    // One length for each phase from bidding to fight, in phase order, because the loop below
    // reads them by phase - 1.
    const std::int64_t lengths[] = {bidding, spans["BET_SECONDS"], spans["PREPARATION_SECONDS"],
                                    row.value("CountDown_time", 0) * std::int64_t{60}, spans["FIGHT_SECONDS"]};
    std::int64_t end = table.opens;
    // Each end adds to the one before: opening at 1000 with lengths 3600 and 1800 gives 4600 and
    // 6400.
    for (int phase = kWarBidding; phase < kWarEnded; ++phase) table.ends[phase] = end += lengths[phase - 1];
    // The next midnight strictly after the fight; a fight that ends exactly at midnight leaves a
    // whole further day.
    table.ends[kWarEnded] = (end / kSecondsPerDay + 1) * kSecondsPerDay;
    return table;
}

std::vector<WarBid> standings(const WarArea& area) {
    // Sorts a copy, so the area keeps its bids in the order they were placed. Between equal
    // amounts the guild whose first bid came earlier leads, since raising a bid leaves its time
    // alone.
    std::vector<WarBid> bids = area.bids;
    std::ranges::stable_sort(bids, [](const WarBid& a, const WarBid& b) {
        return a.amount != b.amount ? a.amount > b.amount : a.at < b.at;
    });
    return bids;
}

/// The area as the clock has it: a new war clears the last one's records but for its holder, and the bidding's end
/// makes the two best guilds the sides.
struct Current {
    // A reference into the book: handlers change the stored area through it even when their
    // Current is const.
    WarArea& area;
    Timetable table;
    int phase = kWarIdle;

    // The idle phase has no end to count to, so it reports 0.
    std::int64_t secondsLeft(std::int64_t now) const { return phase == kWarIdle ? 0 : table.ends[phase] - now; }
};

Current currentOf(Server& server, int id) {
    // Creates the record when there is none, so an ID from a client has to pass isWarArea() first.
    // This function may change the area but does not save it.
    WarArea& area = server.guilds.book.wars[id];
    area.id = id;
    const Timetable table = timetableOf(server, area);
    const std::int64_t now = server.now();
    // The stored opening identifies the war the records belong to. Once the clock passes a
    // different opening, they are stale and are cleared, a single time, because the new opening is
    // stored with them.
    if (table.exists() && now >= table.opens && area.opens != table.opens) {
        area = {.id = id,
                .opens = table.opens,
                .shiftedOpens = area.shiftedOpens,
                .holder = area.holder,
                .holderName = area.holderName};
    }
    // On a bidding day before the opening hour the timetable already describes the next war while
    // the records are still the last one's, so the area counts as idle.
    int phase = area.opens == table.opens ? table.phaseAt(now) : kWarIdle;
    // Sides are chosen once, while both are still 0. Bids are closed by then, so the ranking can
    // no longer shift. A lone bidder becomes side 1 and leaves side 2 at 0.
    if (phase >= kWarBetting && area.sides == std::array<int, 2>{} && !area.bids.empty()) {
        const std::vector<WarBid> best = standings(area);
        for (std::size_t side = 0; side < area.sides.size() && side < best.size(); ++side) {
            area.sides[side] = best[side].guild;
        }
    }
    // A fight decided early counts as ended at once, and the time left then runs to the end of the
    // ended phase.
    if (area.winner && phase >= kWarFight) phase = kWarEnded;
    return {area, table, phase};
}

/// The area named by the request, or a throw that refuses it.
Current requested(Session& session, const Json& request, const char* key = "ID") {
    const int id = request.at(key);
    // Checked before currentOf(), which would otherwise create a record for whatever number was
    // sent.
    if (!isWarArea(session.server, id)) throw std::out_of_range("no such war area");
    return currentOf(session.server, id);
}

Json bidRow(const WarBid& bid, int number) {
    return {{"NUM", number}, {"NAME", bid.name}, {"M", bid.amount}, {"T", bid.at}};
}

/// A message names its bidder as leader (1), manager (2) or member (3).
int bidderRole(int rank) {
    return rank == kLeader || rank == kManager ? rank : 3;
}

/// The guild's messages before `key`, newest first; any key above them all gives the newest.
Json messagesOf(const WarArea& area, int guild, int before) {
    Json list = Json::array();
    // bid() appends messages with rising keys, so walking backwards gives the newest first.
    for (const WarMessage& message : area.messages | std::views::reverse) {
        // Other guilds' messages are skipped before the limit is tested, so a page holds up to ten
        // of this guild's own. With keys 1 to 25 all its own, a request before 16 returns 15 down
        // to 6.
        if (message.guild != guild || message.key >= before) continue;
        if (list.size() == kMessagesShown) break;
        list.push_back({{"O", bidderRole(message.rank)},
                        {"NAME", message.name},
                        {"BT", message.kind},
                        {"BN", message.amount},
                        {"AN", message.accumulated},
                        {"K", message.key},
                        {"KEY", message.key}});
    }
    return list;
}

int chipsOf(const WarArea& area, int uid) {
    const WarBet* bet = area.bet(uid);
    // The free chip is there until it is spent, also for a hero with no bet yet; bets paid in
    // yuanbao do not use it up.
    return bet && bet->freeChipSpent ? 0 : 1;
}

int totalOn(const WarArea& area, int side) {
    int total = 0;
    for (const WarBet& bet : area.bets) total += bet.side == side ? bet.chips : 0;
    return total;
}

bool mayEnter(const Current& now, int uid, const Guild* guild) {
    if (now.phase < kWarBetting || now.phase > kWarFight || !guild) return false;
    // A guild that bid but did not become a side may not enter.
    if (now.area.sideOf(guild->id) == 0) return false;
    const WarFighter* fighter = now.area.fighter(uid);
    // A hero without a record may enter for the first time; one with a record may come back while
    // he has lives and has not been put out.
    return !fighter || (!fighter->putOut && fighter->lives > 0);
}

Json biddingPanel(Session& session, const Current& now) {
    const Guild* guild = callerOf(session).guild;
    const std::vector<WarBid> best = standings(now.area);
    Json rows = Json::array();
    // Stands for a guild without a bid, or a hero without a guild.
    Json own{{"NUM", -1}, {"NAME", guild ? guild->name : ""}, {"M", 0}, {"T", 0}};
    for (std::size_t i = 0; i < best.size(); ++i) {
        if (i < kMessagesShown) rows.push_back(bidRow(best[i], static_cast<int>(i) + 1));
        // The search goes on past the rows shown, so a guild in 14th place is missing from the
        // list but still sees its own number 14.
        if (guild && best[i].guild == guild->id) own = bidRow(best[i], static_cast<int>(i) + 1);
    }
    return {{"FL", rows},
            {"SI", own},
            {"SL", guild ? messagesOf(now.area, guild->id, INT32_MAX) : Json::array()},
            {"LT", now.secondsLeft(session.server.now())}};
}

Json bettingPanel(Session& session, const Current& now) {
    const Guild* guild = callerOf(session).guild;
    const int uid = session.hero().uid;
    Json sides = Json::array();
    Json own{{"NUM", kNotASide}, {"NAME", guild ? guild->name : ""}, {"M", 0}, {"T", 0}};
    const std::vector<WarBid> best = standings(now.area);
    for (int side = 1; side <= 2; ++side) {
        const auto bid = std::ranges::find(best, now.area.sides[side - 1], &WarBid::guild);
        // An empty side holds guild 0, which matches no bid, so a war with one bidder shows one
        // side.
        if (bid == best.end()) continue;
        sides.push_back(bidRow(*bid, side));
        if (guild && bid->guild == guild->id) own = bidRow(*bid, side);
    }
    const WarBet* bet = now.area.bet(uid);
    const std::int64_t clock = session.server.now();
    // Serves each phase after the bidding. Chip totals are given for side 1 and then side 2, and
    // the betting time is 0 once the betting is over.
    return {{"FL", sides},
            {"SI", own},
            {"C", chipsOf(now.area, uid)},
            {"BC", bet ? bet->yuanbaoBets : 0},
            {"LT", now.secondsLeft(clock)},
            {"FC", totalOn(now.area, 1)},
            {"SC", totalOn(now.area, 2)},
            {"WW", now.area.winner},
            {"D", mayEnter(now, uid, guild) ? 1 : 0},
            {"CB", now.phase == kWarBetting ? 1 : 0},
            {"BLT", now.phase == kWarBetting ? now.secondsLeft(clock) : 0}};
}

Json panel(Session& session, const Json& request) {
    const Current now = requested(session, request);
    if (now.phase == kWarIdle) return {{"RES", kNotOpen}, {"S", now.phase}};
    return {{"RES", kOk},
            {"S", now.phase},
            {"DI", now.phase == kWarBidding ? biddingPanel(session, now) : bettingPanel(session, now)}};
}

Json areas(Session& session, const Json&) {
    Server& server = session.server;
    const Guild* guild = callerOf(session).guild;
    Json list = Json::array();
    for (const Json& row : server.world.rows("SELECT AREA_ID FROM srv_guild_war_area ORDER BY AREA_ID")) {
        // Going through currentOf() brings each area up to date, so the list shows a new war even
        // if nobody has opened its panel.
        const Current now = currentOf(server, row["AREA_ID"]);
        list.push_back({{"ID", now.area.id},
                        {"S", now.phase},
                        {"LT", now.secondsLeft(server.now())},
                        {"NAME", now.area.holderName},
                        {"FN", now.area.holderName}});
    }
    return {{"RES", kOk}, {"FN", guild ? guild->name : ""}, {"AL", list}};
}

/// Whether the guild bids for, or holds, an area other than this one.
bool isEngagedElsewhere(Server& server, int guild, int here) {
    for (const Json& row : server.world.rows("SELECT AREA_ID FROM srv_guild_war_area ORDER BY AREA_ID")) {
        if (row["AREA_ID"] == here) continue;
        const Current other = currentOf(server, row["AREA_ID"]);
        const bool bids = other.phase == kWarBidding &&
                          std::ranges::find(other.area.bids, guild, &WarBid::guild) != other.area.bids.end();
        // A bid ties the guild only while that area is still in its bidding, whereas holding an
        // area ties it in all phases.
        if (bids || other.area.holder == guild) return true;
    }
    return false;
}

Json bid(Session& session, const Json& request) {
    const Current now = requested(session, request);
    const int kind = request.at("BT");
    const std::int64_t amount = request.at("BN");
    const auto [guild, self] = callerOf(session);
    Hero& hero = session.hero();
    const auto reply = [](int code) { return Json{{"RES", code}}; };
    if (!guild) return reply(kNoGuildBid);
    if (now.phase != kWarBidding) return reply(kWrongPhase);
    if (kind != kFromWealth && kind != kFromYuanbao) return reply(kNoRight);
    if (amount <= 0) return reply(kNotAbove0);
    // This brings the other areas up to date while now.area is still held, so the book's container
    // must not move its elements when one is added.
    if (isEngagedElsewhere(session.server, guild->id, now.area.id)) return reply(kElsewhere);
    const auto existing = std::ranges::find(now.area.bids, guild->id, &WarBid::guild);
    // The guild's wealth may be bid by officers alone; its other members can add their own
    // yuanbao, but only to a bid that already exists.
    if (kind == kFromWealth && !isOfficer(self->rank)) return reply(kNoRight);
    if (kind == kFromYuanbao && existing == now.area.bids.end()) return reply(kNoGuildBid);
    int& purse = kind == kFromWealth ? guild->wealth : hero.yuanbao;
    // Compared in 64 bits before the narrowing below, so an amount that passes always fits an int.
    if (amount > purse) return reply(kShort);
    purse -= static_cast<int>(amount);
    // The time is set with the first bid and kept through later ones, which is what breaks ties in
    // standings().
    WarBid& entry = existing != now.area.bids.end()
                        ? *existing
                        : now.area.bids.emplace_back(WarBid{guild->id, guild->name, 0, session.server.now()});
    // Bids add up: 500 and then 300 make 800, and the second message records 300 with 800
    // accumulated.
    entry.amount += static_cast<int>(amount);
    // Keys start again at 1 in a new war, since its records begin without messages.
    const int key = now.area.messages.empty() ? 1 : now.area.messages.back().key + 1;
    now.area.messages.push_back({key, guild->id, self->rank, hero.name, kind, static_cast<int>(amount), entry.amount});
    session.server.guilds.save();
    return reply(kOk);
}

Json bidMessages(Session& session, const Json& request) {
    const Current now = requested(session, request);
    const Guild* guild = callerOf(session).guild;
    const int before = request.at("KEY");
    return {{"RES", kOk}, {"SL", guild ? messagesOf(now.area, guild->id, before) : Json::array()}};
}

/// The "COSTYB" and "GETCHIPS" of the row of this many bets so far; none past the table.
const Json& chipPriceRow(World& world, int betsSoFar) {
    return world.row("SELECT COSTYB, GETCHIPS FROM tbl_FactionFighting_BuyChip_Cost_conf WHERE TIMES = ?", {betsSoFar});
}

Json bet(Session& session, const Json& request) {
    const Current now = requested(session, request);
    const int side = request.at("W");
    const int kind = request.at("T");
    Hero& hero = session.hero();
    // Looks the bet up again at each call, so the final reply shows the chips just added.
    const auto reply = [&](int code) {
        const WarBet* mine = now.area.bet(hero.uid);
        return Json{{"RES", code},
                    {"FC", totalOn(now.area, 1)},
                    {"SC", totalOn(now.area, 2)},
                    {"C", chipsOf(now.area, hero.uid)},
                    {"LT", now.secondsLeft(session.server.now())},
                    {"BC", mine ? mine->yuanbaoBets : 0}};
    };
    if (now.phase != kWarBetting) return reply(kWrongPhase);
    // The range test must come first, because the side is then used as an index.
    if ((side != 1 && side != 2) || now.area.sides[side - 1] == 0) return reply(kNoSuchSide);
    if (kind != kYuanbaoBet && kind != kChipBet) return reply(kNoRight);
    WarBet* mine = now.area.bet(hero.uid);
    // A hero stays with the side of his first bet for the whole war.
    if (mine && mine->side != side) return reply(kOtherSide);
    // These starting values are the free chip: one chip at no cost.
    int cost = 0;
    int chips = 1;
    if (kind == kChipBet) {
        if (mine && mine->freeChipSpent) return reply(kFreeChipUsed);
    } else {
        // Priced by the yuanbao bets already made, so the third one reads the row with TIMES = 2.
        // The free chip does not count, and a missing row means the limit is reached.
        const Json& price = chipPriceRow(session.world, mine ? mine->yuanbaoBets : 0);
        if (price.is_null()) return reply(kBetsFull);
        cost = price["COSTYB"];
        chips = price["GETCHIPS"];
        if (hero.yuanbao < cost) return reply(kShort);
    }
    // The record is created after the last refusal, so a refused bet neither fixes the hero's side
    // nor leaves an empty entry.
    if (!mine) mine = &now.area.bets.emplace_back(WarBet{.uid = hero.uid, .side = side});
    hero.yuanbao -= cost;
    mine->chips += chips;
    if (kind == kChipBet) {
        mine->freeChipSpent = true;
    } else {
        ++mine->yuanbaoBets;
        mine->yuanbaoSpent += cost;
    }
    session.server.guilds.save();
    return reply(kOk);
}

Json enter(Session& session, const Json& request) {
    const Current now = requested(session, request);
    const Guild* guild = callerOf(session).guild;
    const int uid = session.hero().uid;
    // Repeats the phase test of mayEnter() so that a closed war gets a different code from a hero
    // without the right.
    if (now.phase < kWarBetting || now.phase > kWarFight) return {{"RES", kNotOpen}, {"FT", 0}};
    if (!mayEnter(now, uid, guild)) return {{"RES", kNotEntitled}, {"FT", 0}};
    // A returning fighter keeps his record, and with it the lives he has left.
    if (!now.area.fighter(uid)) {
        now.area.fighters.push_back({.uid = uid, .guild = guild->id, .side = now.area.sideOf(guild->id)});
        session.server.guilds.save();
    }
    // Turns negative for those who enter after the preparation has ended.
    const std::int64_t toCollisions = now.table.ends[kWarPreparation] - session.server.now();
    return {{"RES", kOk}, {"FT", static_cast<std::int32_t>(toCollisions)}};
}

/// At the fight's end, or once a side has no lives left, the side with more lives wins, side 1 on a tie.
void decide(Server& server) {
    bool changed = false;
    for (const Json& row : server.world.rows("SELECT AREA_ID FROM srv_guild_war_area ORDER BY AREA_ID")) {
        const Current now = currentOf(server, row["AREA_ID"]);
        WarArea& area = now.area;
        // Skips areas already decided, so repeated ticks do no harm, and areas where nobody bid,
        // which keep their former holder.
        if (area.winner || area.sides[0] == 0 || now.phase < kWarFight) continue;
        // A side that nobody has entered has no lives either, so the fight is over on the first
        // tick that sees it.
        const bool over = now.phase == kWarEnded || area.livesOf(1) == 0 || area.livesOf(2) == 0;
        if (!over) continue;
        // The second test gives side 1 the win when it had no opponent.
        area.winner = area.livesOf(1) >= area.livesOf(2) || area.sides[1] == 0 ? 1 : 2;
        area.holder = area.sides[area.winner - 1];
        const Guild* holder = server.guilds.book.find(area.holder);
        // The name is stored beside the ID because currentOf() carries both into the next war; it
        // is empty if the guild is not found.
        area.holderName = holder ? holder->name : "";
        changed = true;
    }
    // One save covers all areas decided in this tick, and a tick without a decision writes
    // nothing.
    if (changed) server.guilds.save();
}

}  // namespace

namespace {

template <class List>
auto* byUid(List& list, int uid) {
    const auto found = std::ranges::find(list, uid, [](const auto& each) { return each.uid; });
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

WarFighter* WarArea::fighter(int uid) {
    return byUid(fighters, uid);
}

const WarFighter* WarArea::fighter(int uid) const {
    return byUid(fighters, uid);
}

WarBet* WarArea::bet(int uid) {
    return byUid(bets, uid);
}

const WarBet* WarArea::bet(int uid) const {
    return byUid(bets, uid);
}

int WarArea::sideOf(int guild) const {
    // Empty sides also hold 0, so without this a guild of 0 would be taken for a missing side.
    if (guild == 0) return 0;
    const auto found = std::ranges::find(sides, guild);
    return found == sides.end() ? 0 : static_cast<int>(found - sides.begin()) + 1;
}

int WarArea::livesOf(int side) const {
    int lives = 0;
    for (const WarFighter& fighter : fighters) lives += fighter.side == side ? fighter.lives : 0;
    return lives;
}

int warPhaseOf(Server& server, int area) {
    // This and the two accessors below go through currentOf(), so even a query may clear an old
    // war or fix the sides. They do not check the ID.
    return currentOf(server, area).phase;
}

bool isWarArea(Server& server, int id) {
    return !server.world.row("SELECT 1 FROM srv_guild_war_area WHERE AREA_ID = ?", {id}).is_null();
}

WarArea& warAreaOf(Server& server, int area) {
    return currentOf(server, area).area;
}

std::int64_t warFightEndsAt(Server& server, int area) {
    // Gives 0 for an area without a timetable.
    return currentOf(server, area).table.ends[kWarFight];
}

void startWarPhase(Server& server, int id, int phase) {
    WarArea& area = server.guilds.book.wars[id];
    area.id = id;
    // Cleared first so that the table below follows the calendar; the phase lengths are measured
    // from it.
    area.shiftedOpens = 0;
    const Timetable table = timetableOf(server, area);
    if (phase == kWarIdle) {
        // An opening a day ahead keeps the area idle until then, when a bidding starts by itself.
        area.shiftedOpens = server.now() + kSecondsPerDay;
    } else {
        // Moves the opening back by the time that passes before the phase, so the phase starts
        // now. With a bidding of 3600 seconds, asking for the betting opens the war 3600 seconds
        // ago.
        area.shiftedOpens = server.now() - (table.startOf(phase) - table.opens);
        // A bidding begins a new war; a later phase goes on with this one's records.
        if (phase > kWarBidding) area.opens = area.shiftedOpens;
    }
    // Called for its effects: it clears the records for a new bidding, or picks the sides for a
    // later phase, before they are saved.
    currentOf(server, id);
    server.guilds.save();
}

// The tick settles the wars, so a fight's end needs no request from a client.
Feature guildWarFeature() {
    return {
        .commands =
            {{kAreas, areas}, {kPanel, panel}, {kBid, bid}, {kBidMessages, bidMessages}, {kBet, bet}, {kEnter, enter}},
        .tick = decide};
}

}  // namespace sandbox
