// The events of a young server, each running on the days of the calendar: the new-server races and VIP benefits,
// the benefits (exchanges and rewards for spending) and the limited-time funds.

#include "sandbox/features/Attributes.h"
#include "sandbox/features/Goods.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

enum Command { kNewServerNotice = 3901, kBenefitList = 4700, kFundList = 4302 };

constexpr int kEventsOver = 2;
constexpr int kVipBenefitKind = 6;
// kTaken also stands for a row whose gifts have run out, even if this hero never claimed it.
enum RowState { kClaimable = 0, kNotReached = 1, kTaken = 2 };
enum NewServerClaim { kNotReachedYet = 3902, kTakenAlready = 3903, kNoGiftLeft = 3901, kRacesOver = 3900 };
enum BenefitKind { kExchange = 1, kSpending = 2, kDaySpending = 3 };
enum BenefitResult {
    kCostShort = 2,
    kBadEntry = 8,
    kOutOfTime = 4700,
    kNoExchangeLeft = 4701,
    kSpendingNotReached = 4702
};
enum FundResult { kTooFewYuanbao = 1, kBadFund = 8, kFundFull = 4300, kFundsOver = 4301 };

// The handlers of all three events take 0 to mean that the event is not running.
int secondsLeft(Session& session, Event event) {
    return session.server.calendar.secondsLeft(session.world, event, session.server.now());
}

// ---- The new-server races and the VIP benefits, whose rows are those of the client's tables.

const Json& raceRows(World& world, int kind) {
    // The VIP benefits have a table of their own, so their kind is never looked up as a TYPE in
    // the race table.
    if (kind == kVipBenefitKind) return world.rows("SELECT * FROM tbl_VIP_Benefit_conf ORDER BY rowid");
    return world.rows("SELECT * FROM tbl_OpenServerAct_conf WHERE TYPE = ? ORDER BY rowid", {kind});
}

const Json& raceKinds(World& world) {
    return world.rows("SELECT DISTINCT TYPE FROM tbl_OpenServerAct_conf ORDER BY TYPE");
}

// The highest reinforce level of a piece of gear that he wears or carries.
int gearLevel(const Hero& hero) {
    // Stays 0 for a hero without gear. Bag grids count only when they hold a piece, which a
    // non-zero piece number marks.
    int level = 0;
    for (const auto& [slot, piece] : hero.worn) level = std::max(level, piece.level);
    for (const BagGrid& grid : hero.bag) {
        if (grid.piece != 0) level = std::max(level, grid.level);
    }
    return level;
}

// The figure that a row's FINISH_REQ is measured against. Each kind is read from the hero's
// present state and nothing is stored, so progress can fall again, for example when the highest
// piece of gear is gone. A kind without a case yields 0 and so fails any requirement above 0.
int progressIn(Session& session, int kind) {
    const Hero& hero = session.hero();
    switch (kind) {
        case 1: return gearLevel(hero);
        case 3: return figuresOf(session.world, hero).at("ROLE").at("FORCE_POWER");
        case 4: return static_cast<int>(hero.stars.size());
        case kVipBenefitKind: return hero.vip;
        case 7: return hero.rewards.spent;
        default: return 0;  // soldiers and town demons have no feature here yet
    }
}

// A negative GIFT_NUM means no limit and is reported as -1, which callers must tell apart from 0,
// none left. Otherwise the claims are counted afresh over all accounts: of 10 gifts with 3
// claimed, 7 are left. Each call walks every account, and raceEntry makes one call for each row.
int giftsLeft(Server& server, const Json& row) {
    const int total = row.at("GIFT_NUM");
    if (total < 0) return -1;
    const int id = row.at("ID");
    const auto claimed = std::ranges::count_if(
        server.accounts.all(), [&](const auto& entry) { return entry.second.rewards.eventRows.contains(id); });
    return std::max(total - static_cast<int>(claimed), 0);
}

Json raceEntry(Session& session, const Json& row) {
    const int id = row.at("ID");
    const int progress = progressIn(session, row.at("TYPE"));
    const int left = giftsLeft(session.server, row);
    int state = progress >= row.at("FINISH_REQ").get<int>() ? kClaimable : kNotReached;
    // This comes after the comparison with the requirement because it must override it: a hero who
    // has reached the goal still sees the row as taken once he has claimed it or no gift is left.
    // The -1 of an unlimited row does not match.
    if (session.hero().rewards.eventRows.contains(id) || left == 0) state = kTaken;
    return {{"ID", id}, {"CT", state}, {"NUM", progress}, {"SUR", left}};
}

Json raceNotice(Session& session) {
    const int left = secondsLeft(session, Event::NewServer);
    Json kinds = Json::array();
    if (left > 0) {
        std::vector<int> all{kVipBenefitKind};
        for (const Json& kind : raceKinds(session.world)) {
            // The VIP kind already heads the list, so it is skipped here to keep it from being
            // named twice.
            if (kind.at("TYPE") != kVipBenefitKind) all.push_back(kind.at("TYPE"));
        }
        for (const int kind : all) {
            const Json& rows = raceRows(session.world, kind);
            // Only kinds with something to claim now are named. The 0 is kClaimable, and the
            // search stops at the first such row.
            if (std::ranges::any_of(rows, [&](const Json& row) { return raceEntry(session, row).at("CT") == 0; })) {
                kinds.push_back({{"T", kind}});
            }
        }
    }
    return {{"RES", left > 0 ? 0 : kEventsOver}, {"T", left}, {"L", kinds}};
}

Json raceInfo(Session& session, const Json& request) {
    const int kind = request.at("T");
    Json entries = Json::array();
    // Unlike the notice, this lists the rows even after the event is over; only RES and TIME tell
    // the client so.
    for (const Json& row : raceRows(session.world, kind)) entries.push_back(raceEntry(session, row));
    const int left = secondsLeft(session, Event::NewServer);
    return {{"RES", left > 0 ? 0 : kEventsOver}, {"T", kind}, {"TIME", left}, {"L", entries}};
}

Json raceNoticeRequest(Session& session, const Json&) {
    Json notice = raceNotice(session);
    // Only the result and the kinds are kept as state, in the same form that settle pushes. The
    // seconds left are kept out because they change with the clock while the notice says the same.
    session.view.states[kNewServerNotice] = {notice.at("RES"), notice.at("L")};
    return notice;
}

// Searches the races first, then the VIP benefits, and returns a pointer to the world's own row,
// or null. A claim is remembered by ID alone, without its table, so an ID must not appear in both
// tables.
const Json* findRaceRow(World& world, int id) {
    for (const char* sql : {"SELECT * FROM tbl_OpenServerAct_conf", "SELECT * FROM tbl_VIP_Benefit_conf"}) {
        const Json& rows = world.rows(sql);
        const auto found = std::ranges::find_if(rows, [&](const Json& row) { return row.at("ID") == id; });
        if (found != rows.end()) return &*found;
    }
    return nullptr;
}

Json claimRace(Session& session, const Json& request) {
    const int id = request.at("ID");
    if (secondsLeft(session, Event::NewServer) == 0) return {{"RES", kRacesOver}, {"ID", id}};
    const Json* row = findRaceRow(session.world, id);
    // An unknown ID gets the same answer as a goal that has not been reached.
    if (!row) return {{"RES", kNotReachedYet}, {"ID", id}};
    Hero& hero = session.hero();
    if (hero.rewards.eventRows.contains(id)) return {{"RES", kTakenAlready}, {"ID", id}};
    if (giftsLeft(session.server, *row) == 0) return {{"RES", kNoGiftLeft}, {"ID", id}};
    // Claimed rows and rows without gifts were turned away above with their own results, so what
    // fails here is a requirement that is not met.
    if (raceEntry(session, *row).at("CT") != kClaimable) return {{"RES", kNotReachedYet}, {"ID", id}};
    const Goods award = goodsOf(row->at("AWARD"));
    grant(session.world, hero, award);
    hero.rewards.eventRows.insert(id);
    return {{"RES", 0}, {"ID", id}, {"A", goodsList(award)}};
}

// ---- Benefits.

Json benefitList(Session& session) {
    Json kinds = Json::array();
    // Outside the event the list is empty while RES stays 0, so the client learns of the end from
    // the missing kinds.
    if (secondsLeft(session, Event::Benefits) > 0) {
        for (const Json& kind : session.world.rows("SELECT KIND, PLACE FROM srv_benefit_kind ORDER BY KIND")) {
            kinds.push_back({{"T", kind.at("KIND")}, {"P", kind.at("PLACE")}});
        }
    }
    return {{"RES", 0}, {"L", kinds}};
}

Json benefitListRequest(Session& session, const Json&) {
    Json list = benefitList(session);
    session.view.states[kBenefitList] = list;
    return list;
}

int spentFor(const Hero& hero, int kind) {
    return kind == kDaySpending ? hero.rewards.spentToday : hero.rewards.spent;
}

// Claims for a day's spending are kept in a set of their own, because newDay empties it and the
// entries can then be earned again. The other set is not cleared there.
bool benefitClaimed(const Hero& hero, int kind, int id) {
    return (kind == kDaySpending ? hero.rewards.dayBenefitClaims : hero.rewards.benefitClaims).contains(id);
}

// The shape of an entry depends on its kind, and claimBenefit relies on that: an exchange carries
// C, the exchanges left, while the others carry S, 1 when claimable. With TIMES 5 and 2 exchanges
// made, C is 3.
Json benefitEntry(const Hero& hero, const Json& row) {
    const int id = row.at("ID");
    const int kind = row.at("KIND");
    const Json award = goodsList(goodsOf(row.at("AWARD")));
    if (kind == kExchange) {
        const int left =
            row.at("TIMES").get<int>() - (hero.rewards.exchanges.contains(id) ? hero.rewards.exchanges.at(id) : 0);
        return {{"ID", id}, {"C", std::max(left, 0)}, {"CS", goodsList(goodsOf(row.at("COST")))}, {"A", award}};
    }
    const int target = row.at("TARGET");
    // S is 0 both for a target not reached and for an entry already claimed, so whoever needs to
    // tell them apart must ask benefitClaimed.
    const bool claimable = spentFor(hero, kind) >= target && !benefitClaimed(hero, kind, id);
    Json entry{{"ID", id}, {"S", claimable ? 1 : 0}, {"EX", row.at("EX")}};
    if (kind == kSpending) {
        // Progress is capped at the target: with a target of 500 and 620 spent, the client is sent
        // 500 of 500.
        entry["C"] = std::min(spentFor(hero, kind), target);
        entry["TC"] = target;
    }
    entry["A"] = award;
    return entry;
}

Json benefitDetail(Session& session, const Json& request) {
    const int kind = request.at("T");
    const int left = secondsLeft(session, Event::Benefits);
    const Json& page = session.world.row("SELECT EX FROM srv_benefit_kind WHERE KIND = ?", {kind});
    Json entries = Json::array();
    if (left > 0) {
        for (const Json& row : session.world.rows("SELECT * FROM srv_benefit WHERE KIND = ? ORDER BY ID", {kind})) {
            entries.push_back(benefitEntry(session.hero(), row));
        }
    }
    return {{"RES", left > 0 ? 0 : kOutOfTime},
            {"TIME", left},
            {"T", kind},
            {"EX", page.is_null() ? "" : page.at("EX")},
            {"L", entries}};
}

Json claimBenefit(Session& session, const Json& request) {
    const int kind = request.at("T");
    const int id = request.at("ID");
    Json reply{{"T", kind}, {"ID", id}};
    const auto refuse = [&](int result) {
        reply["RES"] = result;
        return reply;
    };
    if (secondsLeft(session, Event::Benefits) == 0) return refuse(kOutOfTime);
    // The kind must match as well as the ID, since the kind named in the request decides below
    // which counter and which set of claims are used.
    const Json& row = session.world.row("SELECT * FROM srv_benefit WHERE ID = ? AND KIND = ?", {id, kind});
    if (row.is_null()) return refuse(kBadEntry);
    Hero& hero = session.hero();
    const Json entry = benefitEntry(hero, row);
    if (kind == kExchange) {
        if (entry.at("C") < 1) return refuse(kNoExchangeLeft);
        // The exchange is counted only after the cost is paid, so a refused charge does not use
        // one up.
        if (charge(hero, goodsOf(row.at("COST")))) return refuse(kCostShort);
        ++hero.rewards.exchanges[id];
    } else {
        // This must come before the look at S, which is 0 for a claimed entry too and would have
        // it answered as spending not reached.
        if (benefitClaimed(hero, kind, id)) return refuse(kCostShort);
        if (entry.at("S") != 1) return refuse(kSpendingNotReached);
        (kind == kDaySpending ? hero.rewards.dayBenefitClaims : hero.rewards.benefitClaims).insert(id);
    }
    const Goods award = goodsOf(row.at("AWARD"));
    grant(session.world, hero, award);
    reply["RES"] = 0;
    reply["A"] = goodsList(award);
    return reply;
}

// ---- Limited-time funds.

const Json& funds(World& world) {
    // The order matters to buyFund, which answers with a fund's position in this list.
    return world.rows("SELECT ID, YB, IC, TS, MAX FROM srv_fund ORDER BY ID");
}

Json fundList(Session& session) {
    Json list = Json::array();
    if (secondsLeft(session, Event::Funds) > 0) {
        const Json& page =
            session.world.row("SELECT NAME FROM srv_event_calendar WHERE EVENT = ?", {static_cast<int>(Event::Funds)});
        list.push_back({{"T", 1}, {"N", page.at("NAME")}});
    }
    return {{"RES", 0}, {"NL", list}};
}

Json fundListRequest(Session& session, const Json&) {
    Json list = fundList(session);
    session.view.states[kFundList] = list;
    return list;
}

// Asks before reading, so a fund never bought counts as 0 without an entry being made for it.
int purchasesOf(const Hero& hero, int fund) {
    return hero.rewards.fundPurchases.contains(fund) ? hero.rewards.fundPurchases.at(fund) : 0;
}

Json fundInfo(Session& session, const Json&) {
    const int left = secondsLeft(session, Event::Funds);
    const Json& page =
        session.world.row("SELECT EX FROM srv_event_calendar WHERE EVENT = ?", {static_cast<int>(Event::Funds)});
    Json steps = Json::array();
    // The funds are listed even when the event is over, with RES and LT showing that they can no
    // longer be bought.
    for (const Json& fund : funds(session.world)) {
        steps.push_back({{"ID", fund.at("ID")},
                         {"N", purchasesOf(session.hero(), fund.at("ID"))},
                         {"TS", fund.at("TS")},
                         {"IC", fund.at("IC")},
                         {"YB", fund.at("YB")}});
    }
    return {{"RES", left > 0 ? 0 : kFundsOver}, {"LT", left}, {"EX", page.at("EX")}, {"L", steps}};
}

Json buyFund(Session& session, const Json& request) {
    const int id = request.at("ID");
    if (secondsLeft(session, Event::Funds) == 0) return {{"RES", kFundsOver}};
    const Json& list = funds(session.world);
    const auto fund = std::ranges::find_if(list, [&](const Json& row) { return row.at("ID") == id; });
    if (fund == list.end()) return {{"RES", kBadFund}};
    Hero& hero = session.hero();
    // MAX limits the purchases of one fund by one hero: with MAX 3, the fourth attempt is refused
    // before anything is charged.
    if (purchasesOf(hero, id) >= fund->at("MAX").get<int>()) return {{"RES", kFundFull}};
    if (charge(hero, {{kYuanbao, fund->at("YB")}})) return {{"RES", kTooFewYuanbao}};
    const int count = ++hero.rewards.fundPurchases[id];
    // The ID in the reply is the fund's place in the list, counted from 1, whereas the request
    // names the fund by its ID in the table. N is the hero's new number of purchases.
    return {{"RES", 0}, {"ID", static_cast<int>(fund - list.begin()) + 1}, {"N", count}};
}

/// Once the funds are over, each purchase returns its price and the gain.
void payBackFunds(Session& session) {
    Hero& hero = session.hero();
    if (hero.rewards.fundPurchases.empty() || secondsLeft(session, Event::Funds) > 0) return;
    std::int64_t yuanbao = 0;
    for (const Json& fund : funds(session.world)) {
        const std::int64_t price = fund.at("YB");
        // IC is the gain in percent. Two purchases at 1000 with IC 20 return 2 * (1000 + 200) =
        // 2400. The division drops fractions for each purchase: a price of 99 with IC 10 gains 9.
        // The sum is kept in 64 bits so that it can be capped before it is narrowed to int.
        yuanbao += purchasesOf(hero, fund.at("ID")) * (price + price * fund.at("IC").get<std::int64_t>() / 100);
    }
    // The empty map is what stops the next settle from paying the same purchases again.
    hero.rewards.fundPurchases.clear();
    grant(session.world, hero, {{kYuanbao, static_cast<int>(std::min<std::int64_t>(yuanbao, INT32_MAX))}});
}

// The funds are paid back first, so the notices are worked out from the hero as he is after the
// payment. Each state pushed here must have the same form as the one its request handler stores,
// or the two would differ without any change in the event.
void settle(Session& session) {
    payBackFunds(session);
    const Json notice = raceNotice(session);
    session.pushChange(kNewServerNotice, {notice.at("RES"), notice.at("L")}, notice);
    const Json benefits = benefitList(session);
    session.pushChange(kBenefitList, benefits);
    const Json fundsOpen = fundList(session);
    session.pushChange(kFundList, fundsOpen);
}

// Only the day's spending and its claims start anew; total spending, exchanges, other claims and
// fund purchases carry on.
void newDay(Hero& hero, Server&) {
    hero.rewards.spentToday = 0;
    hero.rewards.dayBenefitClaims.clear();
}

}  // namespace

Feature eventFeature() {
    // Commands 3901, 4302 and 4700 are also the keys of the states that settle pushes, so a number
    // changed here must change in the enum too.
    return {.commands = {{3900, raceInfo},
                         {3901, raceNoticeRequest},
                         {3902, claimRace},
                         {4300, fundInfo},
                         {4301, buyFund},
                         {4302, fundListRequest},
                         {4700, benefitListRequest},
                         {4701, benefitDetail},
                         {4702, claimBenefit}},
            .settle = settle,
            .newDay = newDay};
}

}  // namespace sandbox
