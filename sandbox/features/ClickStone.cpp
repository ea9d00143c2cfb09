// The click stone: magic that grows back by itself, spent to strike a stone into coins; the stone can be rolled
// again or raised to the best grade, and the magic bought back a few times a day.
#include <fmt/core.h>

#include "sandbox/features/Goods.h"
#include "sandbox/features/Today.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

enum Command { kInfo = 2500, kRefresh = 2501, kTopStone = 2502, kBuyMagic = 2503, kStrike = 2504 };
enum Result { kOk = 0, kTooFewYuanbao = 1, kTooLittleMagic = 2500, kNoPurchaseLeft = 2501 };

constexpr int kMaxMagic = 100;
constexpr int kMagicPerTick = 5;
constexpr std::int64_t kSecondsPerTick = 10;
constexpr int kTopGrade = 5;
constexpr int kTopStonePrice = 100;

/// Adds the magic that has grown until now.
void grow(Hero& hero, std::int64_t now) {
    // Only whole ticks count, and a clock that went backwards gives 0 instead of taking magic
    // away.
    const std::int64_t ticks = std::max<std::int64_t>((now - hero.magicSince) / kSecondsPerTick, 0);
    // At full magic the waiting time is thrown away, so growth after the next strike starts from
    // the last moment the magic was seen full.
    if (hero.magic >= kMaxMagic) {
        hero.magicSince = now;
        return;
    }
    // The minimum is taken in 64 bits before narrowing, so a very long absence can't overflow.
    hero.magic = static_cast<int>(std::min<std::int64_t>(hero.magic + ticks * kMagicPerTick, kMaxMagic));
    // Moves on by the ticks used, so the remainder isn't lost: 27 seconds at magic 40 give 2
    // ticks, magic 50, and 7 seconds towards the next tick.
    hero.magicSince = hero.magic >= kMaxMagic ? now : hero.magicSince + ticks * kSecondsPerTick;
}

// The handlers fetch the hero through this, so they judge and report magic that is up to date.
Hero& grown(Session& session) {
    grow(session.hero(), session.server.now());
    return session.hero();
}

int purchasesADay(World& world, const Hero& hero) {
    const Json& row = world.row("SELECT TIME FROM tbl_vip_count_conf WHERE VIP = ?", {hero.vip});
    return row.is_null() ? 0 : row.at("TIME").get<int>();
}

int purchasesLeft(World& world, const Hero& hero) {
    // Held at 0 in case the purchases made exceed the allowance for the hero's present level.
    return std::max(purchasesADay(world, hero) - hero.magicPurchases, 0);
}

// ST counts from 0 while stoneGrade counts from 1, so grades 1 to 5 go out as 0 to 4.
Json info(Session& session, const Json&) {
    Hero& hero = grown(session);
    return {{"RES", kOk},
            {"MV", hero.magic},
            {"ST", hero.stoneGrade - 1},
            {"AD", purchasesLeft(session.world, hero)},
            {"MAX", kMaxMagic},
            {"F", kMagicPerTick}};
}

Json strike(Session& session, const Json&) {
    Hero& hero = grown(session);
    const Json& cost =
        session.world.row("SELECT MAGICCOST FROM tbl_stone_expend_conf WHERE STONETYPE = ?", {hero.stoneGrade});
    const Json& coins = session.world.row("SELECT * FROM tbl_click_stone_conf WHERE LEVEL = ?", {hero.level});
    // A missing table row gets the same refusal as too little magic, before anything is spent.
    if (cost.is_null() || coins.is_null() || hero.magic < cost.at("MAGICCOST").get<int>()) {
        return {{"RES", kTooLittleMagic}};
    }
    hero.magic -= cost.at("MAGICCOST").get<int>();
    // The grade picks the column, STONE3 for grade 3, so the coins must be granted before the
    // stone falls back to grade 1.
    grant(session.world, hero, {{kCoin, coins.at(fmt::format("STONE{}", hero.stoneGrade)).get<int>()}});
    hero.stoneGrade = 1;
    countToday(session.world, hero, Deed::StoneStruck);
    return {{"RES", kOk}, {"MV", hero.magic}};
}

Json refresh(Session& session, const Json&) {
    Hero& hero = grown(session);
    const Json& price = session.world.row("SELECT CONTENT FROM tbl_client_text_conf WHERE TIPNAME = 'FRESH'");
    // The price is stored as text, hence the conversion. Any result but 0 means the charge was
    // refused, and the stone stays as it was.
    if (charge(hero, {{kYuanbao, std::stoi(price.at("CONTENT").get<std::string>())}})) {
        return {{"RES", kTooFewYuanbao}};
    }
    hero.stoneGrade = session.server.random(1, kTopGrade);
    return {{"RES", kOk}, {"ST", hero.stoneGrade - 1}};
}

Json topStone(Session& session, const Json&) {
    Hero& hero = grown(session);
    if (charge(hero, {{kYuanbao, kTopStonePrice}})) return {{"RES", kTooFewYuanbao}};
    hero.stoneGrade = kTopGrade;
    return {{"RES", kOk}};
}

Json buyMagic(Session& session, const Json&) {
    Hero& hero = grown(session);
    if (purchasesLeft(session.world, hero) == 0) return {{"RES", kNoPurchaseLeft}};
    // The price is that of the purchase about to be made: after 2 purchases, row 3 applies.
    // Without a row it costs 1.
    const Json& price =
        session.world.row("SELECT YBCOST FROM tbl_money_form_count_conf WHERE NUM = ?", {hero.magicPurchases + 1});
    if (charge(hero, {{kYuanbao, price.is_null() ? 1 : price.at("YBCOST").get<int>()}})) {
        return {{"RES", kTooFewYuanbao}};
    }
    ++hero.magicPurchases;
    // Fills the magic up instead of adding to it, so whatever was left is not carried over.
    hero.magic = kMaxMagic;
    return {{"RES", kOk}, {"MV", hero.magic}, {"AD", purchasesLeft(session.world, hero)}};
}

}  // namespace

Feature clickStoneFeature() {
    return {.commands =
                {{kInfo, info}, {kRefresh, refresh}, {kTopStone, topStone}, {kBuyMagic, buyMagic}, {kStrike, strike}},
            .settle = [](Session& session) { grow(session.hero(), session.server.now()); },
            .newDay = [](Hero& hero, Server&) { hero.magicPurchases = 0; }};
}

}  // namespace sandbox
