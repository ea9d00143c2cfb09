// The reputation ranks: a hero's place among them, the daily salary of his rank and the promotion to the next.
#include "sandbox/features/Bag.h"
#include "sandbox/features/Goods.h"
#include "sandbox/game/Server.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

constexpr int kRanksFunction = 113;
enum SalaryResult { kPaid = 0, kTakenToday = 2, kBagFull = 3 };
enum PromotionResult { kPromoted = 0, kTooLittleReputation = 1, kCannotPay = 2, kRankedTooLow = 3, kAtTheTop = 4 };

const Json& rankRow(World& world, int level) {
    return world.row(
        "SELECT REPUTATION, REPUTATION_RANK, SALARY, UPGRADE_CONSUME, UPGRADE_AWARD FROM tbl_xianzhi_conf "
        "WHERE REPU_LEVEL = ?",
        {level});
}

bool tookSalaryToday(Session& session) {
    return session.hero().salaryDay == session.server.today();
}

/// 1 for the hero of most reputation; those of equal reputation share a place.
int positionOf(Server& server, const Hero& hero) {
    int above = 0;
    for (const auto& [uid, other] : server.accounts.all()) above += other.reputation > hero.reputation ? 1 : 0;
    return above + 1;
}

/// A material needs a grid that holds it already or an empty one.
bool findsRoom(const Hero& hero, int goodsId) {
    if (!liesInBag(goodsId) || countInBag(hero, goodsId) > 0) return true;
    int used = 0;
    for (const BagGrid& grid : hero.bag) used += grid.isEmpty() ? 0 : 1;
    return used < hero.openGrids;
}

// Until the ranks are open to him, no salary waits.
Json position(Session& session, const Json&) {
    const bool waits = session.hero().functions.contains(kRanksFunction) && !tookSalaryToday(session);
    return {{"RES", 0}, {"L", session.hero().rank}, {"C", waits ? 0 : 1}};
}

Json claimSalary(Session& session, const Json&) {
    Hero& hero = session.hero();
    if (tookSalaryToday(session)) return {{"RES", kTakenToday}};
    const Json& row = rankRow(session.world, hero.rank);
    const Goods salary = row.is_null() ? Goods{} : goodsOf(row.at("SALARY"));
    for (const auto& [id, count] : salary) {
        if (!findsRoom(hero, id)) return {{"RES", kBagFull}};
    }
    grant(session.world, hero, salary);
    hero.salaryDay = session.server.today();
    return {{"RES", kPaid}, {"A", goodsList(salary)}};
}

Json promote(Session& session, const Json&) {
    Hero& hero = session.hero();
    const Json& next = rankRow(session.world, hero.rank + 1);
    if (next.is_null()) return {{"RES", kAtTheTop}};
    if (hero.reputation < next.at("REPUTATION").get<int>()) return {{"RES", kTooLittleReputation}};
    const int ranking = next.at("REPUTATION_RANK").get<int>();
    if (ranking >= 1 && positionOf(session.server, hero) > ranking) return {{"RES", kRankedTooLow}};
    if (const int shortOf = charge(hero, goodsOf(next.at("UPGRADE_CONSUME")))) {
        return {{"RES", kCannotPay}, {"I", shortOf}};
    }
    ++hero.rank;
    Json awarded = Json::array();
    for (const auto& [title, count] : goodsOf(next.at("UPGRADE_AWARD"))) {
        hero.titles.insert(title);
        awarded.push_back({{"id", title}, {"count", 1}});
    }
    return {{"RES", kPromoted}, {"L", hero.rank}, {"A", awarded}};
}

}  // namespace

Feature reputationFeature() {
    return {.commands = {{2100, position}, {2101, claimSalary}, {2102, promote}}};
}

}  // namespace sandbox
