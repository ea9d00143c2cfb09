// The award centre, the VIP levels that recharging buys, the first-recharge gift and the gold rune. A recharge is
// a gift code marked as a top-up: the sandbox stands in for the shop.
#include "sandbox/features/Goods.h"
#include "sandbox/features/Today.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kLoginDays = 7;
constexpr int kOnlineAwardsPerDay = 4;
// This number and the next serve twice: as the command that asks for the state, and as the key
// under which view.states remembers what the client was last told.
constexpr int kOnlineState = 2400;
constexpr int kFirstRecharge = 4200;

enum LoginClaim { kLoginTakenToday = 3, kLoginNoRow = 4 };
enum OnlineResult { kOnlineNoneDue = 1, kOnlineAllTaken = 3 };
enum CodeResult { kUnknownCode = 1, kCodeUsed = 2 };
enum FirstRechargeState { kNotPaid = 0, kClaimable = 1, kClaimed = 2 };
// Values of "RES", not commands, although two commands have the same numbers.
enum FirstRechargeClaim { kFirstNotPaid = 4200, kFirstClaimed = 4201 };
enum GoldRuneResult { kNoUseLeft = 1, kTooFewYuanbao = 2 };

// ---- Logging in, day after day.

Goods loginAward(World& world, const Hero& hero) {
    Goods goods;
    for (const Json& row :
         world.rows("SELECT AWARD_CONF FROM tbl_LoginAward_conf WHERE CONTINUE_DAYS = ?", {hero.rewards.loginStreak})) {
        for (const Json& cell : Json::parse(row.at("AWARD_CONF").get<std::string>())) {
            // A cell with NUM 100 and level_base 10 gives a hero of level 20 300 pieces. The same
            // goods in several cells add up.
            goods[cell.at("ID")] += cell.at("NUM").get<int>() + hero.level * cell.value("level_base", 0);
        }
    }
    return goods;
}

Json loginState(Session& session, const Json&) {
    const Hero& hero = session.hero();
    return {{"CUR", hero.rewards.loginStreak}, {"IR", hero.rewards.loginAwardTaken ? 1 : 0}};
}

Json claimLogin(Session& session, const Json&) {
    Hero& hero = session.hero();
    if (hero.rewards.loginAwardTaken) return {{"RES", kLoginTakenToday}};
    const Goods award = loginAward(session.world, hero);
    // A day without a row grants nothing and is not marked as taken.
    if (award.empty()) return {{"RES", kLoginNoRow}};
    grant(session.world, hero, award);
    hero.rewards.loginAwardTaken = true;
    countToday(session.world, hero, Deed::AwardClaimed);
    return {{"RES", 0}};
}

// Run it once a day: a second run on the same day would find loginDay equal to today instead of
// yesterday and start the streak over.
void renewLogin(Hero& hero, Server& server) {
    const std::int64_t today = server.today();
    // After seven days in a row the count returns to 1, as it does after a missed day. A streak of
    // 3 last renewed yesterday becomes 4.
    const bool inARow = hero.rewards.loginDay == today - 1 && hero.rewards.loginStreak < kLoginDays;
    hero.rewards.loginStreak = inARow ? hero.rewards.loginStreak + 1 : 1;
    hero.rewards.loginDay = today;
    hero.rewards.loginAwardTaken = false;
}

// ---- Time online.

/// Null once the day's awards are all taken.
const Json& nextOnlineAward(World& world, const Hero& hero) {
    return world.row("SELECT times, online_time, award FROM tbl_OnlineAward_conf WHERE times = ?",
                     {hero.rewards.onlineAwardsTaken + 1});
}

int secondsToPlay(World& world, const Hero& hero) {
    // 0 means either that the time has been played or that no award is left, so onlineAwardDue
    // checks for a missing row itself.
    const Json& next = nextOnlineAward(world, hero);
    return next.is_null() ? 0 : std::max(next.at("online_time").get<int>() - hero.rewards.onlineSeconds, 0);
}

bool onlineAwardDue(World& world, const Hero& hero) {
    return hero.rewards.onlineAwardsTaken < kOnlineAwardsPerDay && !nextOnlineAward(world, hero).is_null() &&
           secondsToPlay(world, hero) == 0;
}

Json onlineStateOf(World& world, const Hero& hero) {
    // The awards end at four a day, or earlier if the table has fewer rows.
    const bool allTaken =
        hero.rewards.onlineAwardsTaken >= kOnlineAwardsPerDay || nextOnlineAward(world, hero).is_null();
    return {{"RES", allTaken ? kOnlineAllTaken : 0},
            {"CT", onlineAwardDue(world, hero) ? 1 : 0},
            {"C", hero.rewards.onlineAwardsTaken + 1},
            {"L", secondsToPlay(world, hero)},
            {"ND", 1}};
}

Json onlineState(Session& session, const Json&) {
    const Json state = onlineStateOf(session.world, session.hero());
    // The reply tells the client this state, so it is recorded as told; settle hands the same key
    // to pushChange.
    session.view.states[kOnlineState] = state.at("CT");
    return state;
}

Json claimOnline(Session& session, const Json&) {
    Hero& hero = session.hero();
    if (!onlineAwardDue(session.world, hero)) return {{"RES", kOnlineNoneDue}};
    const Json& award = nextOnlineAward(session.world, hero);
    // Copied before the counter moves on, because the reply names the award just taken while "NAT"
    // gives the wait for the one after it.
    const int number = award.at("times");
    grant(session.world, hero, goodsOf(award.at("award")));
    ++hero.rewards.onlineAwardsTaken;
    // The next award counts from zero, so time played beyond the last one's need is not carried
    // over.
    hero.rewards.onlineSeconds = 0;
    countToday(session.world, hero, Deed::AwardClaimed);
    session.view.states[kOnlineState] = 0;
    return {{"RES", 0}, {"C", number}, {"NAT", secondsToPlay(session.world, hero)}};
}

void countTimeOnline(Session& session) {
    std::int64_t& since = session.view.onlineSince;
    const std::int64_t now = session.server.now();
    // Adds the time since the last settling: from 1000 to 1060 it is 60 seconds. The first call
    // only sets the start, and if the clock was set back nothing is added and counting restarts
    // from the new time.
    if (since > 0 && now > since) session.hero().rewards.onlineSeconds += static_cast<int>(now - since);
    since = now;
}

// ---- Gift codes and top-ups.

Json redeem(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const std::string code = request.at("K");
    const Json& codes = session.world.rows("SELECT CODE, AWARD, TOPUP FROM srv_gift_code");
    // Codes must match exactly, capitals included.
    const auto found = std::ranges::find_if(codes, [&](const Json& row) { return row.at("CODE") == code; });
    if (found == codes.end()) return {{"RES", kUnknownCode}};
    if (hero.rewards.redeemedCodes.contains(code)) return {{"RES", kCodeUsed}};
    hero.rewards.redeemedCodes.insert(code);
    Goods goods = goodsOf(found->at("AWARD"));
    // A top-up counts towards VIP and the first-recharge gift, and also pays out its amount: with
    // TOPUP 100 and 20 yuanbao among the award he receives 120. A plain gift code leaves
    // `recharged` alone.
    if (const int topUp = found->at("TOPUP"); topUp > 0) {
        hero.recharged += topUp;
        goods[kYuanbao] += topUp;
    }
    grant(session.world, hero, goods);
    return {{"RES", 0}, {"A", goodsList(goods)}};
}

// ---- VIP.

int vipLevelOf(World& world, int recharged) {
    // The aggregate yields a row even when no level is within reach, and coalesce turns its null
    // into 0.
    const Json& row = world.row("SELECT coalesce(max(LEVEL), 0) AS LEVEL FROM tbl_vip_init WHERE YB <= ?", {recharged});
    return row.at("LEVEL");
}

bool vipAwardWaits(const Hero& hero) {
    // Looks at the present level alone: a hero who rises from 1 to 3 in one step has the award of
    // level 3 waiting, not that of level 2.
    return hero.vip >= 1 && !hero.rewards.vipAwards.contains(hero.vip);
}

Json vipState(Session& session, const Json&) {
    const Hero& hero = session.hero();
    return {{"RES", 0}, {"YB", hero.recharged}, {"VIP", hero.vip}, {"CT", vipAwardWaits(hero) ? 1 : 0}};
}

Json claimVipAward(Session& session, const Json&) {
    Hero& hero = session.hero();
    if (!vipAwardWaits(hero)) return {{"RES", 1}};
    const Json& level = session.world.row("SELECT AWARD_CONF FROM tbl_vip_init WHERE LEVEL = ?", {hero.vip});
    if (level.is_null()) return {{"RES", 1}};
    grant(session.world, hero, goodsOf(level.at("AWARD_CONF")));
    hero.rewards.vipAwards.insert(hero.vip);
    return {{"RES", 0}};
}

// ---- The first recharge.

int firstRechargeState(const Hero& hero) {
    // Asked first, since `recharged` stays above 0 after the gift is claimed and would make it
    // claimable again.
    if (hero.rewards.firstRechargeClaimed) return kClaimed;
    return hero.recharged > 0 ? kClaimable : kNotPaid;
}

Goods firstRechargeAward(World& world) {
    Goods goods;
    for (const Json& row : world.rows("SELECT ID, NUM FROM srv_first_recharge"))
        goods[row.at("ID")] += row.at("NUM").get<int>();
    return goods;
}

Json firstRechargeInfo(Session& session, const Json&) {
    const int state = firstRechargeState(session.hero());
    session.view.states[kFirstRecharge] = state;
    return {{"RES", 0}, {"C", state}, {"A", goodsList(firstRechargeAward(session.world))}};
}

Json claimFirstRecharge(Session& session, const Json&) {
    Hero& hero = session.hero();
    switch (firstRechargeState(hero)) {
        case kNotPaid: return {{"RES", kFirstNotPaid}};
        case kClaimed: return {{"RES", kFirstClaimed}};
        default: break;
    }
    grant(session.world, hero, firstRechargeAward(session.world));
    hero.rewards.firstRechargeClaimed = true;
    // Recorded here so that the session already knows the new state when settle next reports it.
    session.view.states[kFirstRecharge] = kClaimed;
    return {{"RES", 0}};
}

// ---- The gold rune.

int goldRuneUsesAt(World& world, int vip) {
    // Sorted downwards so that the row read is the highest level not above his. With rows for VIP
    // 0 and 3, a hero of VIP 2 has the uses of VIP 0.
    const Json& row = world.row("SELECT USES FROM srv_gold_rune WHERE VIP_LEVEL <= ? ORDER BY VIP_LEVEL DESC", {vip});
    return row.is_null() ? 0 : row.at("USES").get<int>();
}

/// The price and the gold of his next use; the last row holds for all uses after it.
const Json& goldRuneUse(World& world, const Hero& hero) {
    return world.row("SELECT PRICE, GOLD FROM srv_gold_rune_use WHERE USE <= ? ORDER BY USE DESC",
                     {hero.rewards.goldRuneUses + 1});
}

Json goldRuneUses(World& world, const Hero& hero) {
    // Held at 0 in case he has used more than his level now allows.
    return {{"NUMBERS", std::max(goldRuneUsesAt(world, hero.vip) - hero.rewards.goldRuneUses, 0)},
            {"YBCOST", goldRuneUse(world, hero).at("PRICE")}};
}

Json goldRuneState(Session& session, const Json&) {
    const Hero& hero = session.hero();
    Json state = goldRuneUses(session.world, hero);
    state["RES"] = 0;
    state["GOLDS"] = goldRuneUse(session.world, hero).at("GOLD");
    // Lets the client show what one more VIP level would bring.
    state["NEXT_VIP_NUM"] = goldRuneUsesAt(session.world, hero.vip + 1);
    return state;
}

Json useGoldRune(Session& session, const Json&) {
    Hero& hero = session.hero();
    int result = 0;
    // The uses left are checked before charging, so a hero with none left loses no yuanbao.
    if (goldRuneUses(session.world, hero).at("NUMBERS") == 0) {
        result = kNoUseLeft;
    } else if (const Json use = goldRuneUse(session.world, hero); charge(hero, {{kYuanbao, use.at("PRICE")}})) {
        result = kTooFewYuanbao;
    } else {
        // `use` was read before the counter goes up, so the price charged and the gold paid belong
        // to the same use.
        grant(session.world, hero, {{kCoin, use.at("GOLD")}});
        ++hero.rewards.goldRuneUses;
        countToday(session.world, hero, Deed::GoldRuneUsed);
    }
    // Built after the use, so it gives the uses still left and the price of the next one.
    Json reply = goldRuneUses(session.world, hero);
    reply["RES"] = result;
    return reply;
}

// ---- Day and time.

void settle(Session& session) {
    Hero& hero = session.hero();
    // VIP follows from the total recharged but does not fall: a level set higher by other means
    // stays.
    hero.vip = std::max(hero.vip, vipLevelOf(session.world, hero.recharged));
    // Time is counted before the state is worked out, so an award that has just come due is
    // announced in this same settling.
    countTimeOnline(session);
    const Json online = onlineStateOf(session.world, hero);
    // The value handed over is "CT", not the whole state, whose remaining seconds differ from one
    // settling to the next.
    session.pushChange(kOnlineState, online.at("CT"), online);
    const int state = firstRechargeState(hero);
    session.pushChange(kFirstRecharge, state, {{"RES", 0}, {"C", state}});
}

// Resets what is counted by the day. Redeemed codes, VIP awards and the first-recharge gift are
// left alone, because they are granted once per hero.
void newDay(Hero& hero, Server& server) {
    renewLogin(hero, server);
    hero.rewards.onlineAwardsTaken = 0;
    hero.rewards.onlineSeconds = 0;
    hero.rewards.goldRuneUses = 0;
}

}  // namespace

Feature awardFeature() {
    return {.commands = {{200, goldRuneState},
                         {201, useGoldRune},
                         {1500, vipState},
                         {1501, claimVipAward},
                         {2400, onlineState},
                         {2402, claimOnline},
                         {2403, loginState},
                         {2404, claimLogin},
                         {3600, redeem},
                         {4200, firstRechargeInfo},
                         {4201, claimFirstRecharge}},
            .settle = settle,
            .newDay = newDay};
}

}  // namespace sandbox
