/*
 * Tops up a hero's stamina in two ways: growth by the clock, applied in steps of 300 seconds when
 * the session is settled, and a paid purchase whose daily limit depends on the VIP level. The
 * new-day hook puts the purchase counter back to zero, which opens the first offer again.
 */
#include "sandbox/features/Stamina.h"

#include "sandbox/features/Goods.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr std::int64_t kSecondsPerPoint = 5 * 60;
constexpr int kFreeRevivesPerDay = 3;

enum PurchaseResult { kTooFewYuanbao = 1, kNoPurchaseLeft = 2 };

Json buy(Session& session, const Json&) {
    Hero& hero = session.hero();
    const Json& offer = session.world.row(
        "SELECT ADD_STRENGTH, YUANBAO_COST FROM tbl_buy_strength, tbl_buy_strength_times "
        "WHERE BUY_INDEX = ? AND VIP_LEVEL = ? AND BUY_INDEX <= BUY_STRENGTH_LIMIT",
        {hero.staminaPurchases + 1, hero.vip});
    if (offer.is_null()) return {{"RES", kNoPurchaseLeft}};
    if (charge(hero, {{kYuanbao, offer.at("YUANBAO_COST").get<int>()}})) return {{"RES", kTooFewYuanbao}};
    hero.stamina += offer.at("ADD_STRENGTH").get<int>();
    return {{"RES", 0}, {"ST_T", ++hero.staminaPurchases}};
}

}  // namespace

void rest(Hero& hero, std::int64_t now) {
    const std::int64_t room = std::max(kFullStamina - hero.stamina, 0);
    const std::int64_t grown = std::clamp<std::int64_t>((now - hero.restingSince) / kSecondsPerPoint, 0, room);
    hero.stamina += static_cast<int>(grown);
    // Moves the clock on only by the seconds used up: after 1000 seconds with plenty of room, 3
    // points grow and 100 seconds still count. At full stamina it restarts at now, so time spent
    // full earns nothing later.
    hero.restingSince = grown == room ? now : std::min(hero.restingSince + grown * kSecondsPerPoint, now);
}

Feature staminaFeature() {
    return {.commands = {{175, buy}},
            .settle = [](Session& session) { rest(session.hero(), session.server.now()); },
            .newDay =
                [](Hero& hero, Server&) {
                    hero.staminaPurchases = 0;
                    hero.freeRevives = kFreeRevivesPerDay;
                }};
}

}  // namespace sandbox
