// Joining one of the three camps, once.
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr std::array kCamps{1, 2, 3};
constexpr int kRecommended = 0;
constexpr int kYuanbaoForTakingAdvice = 100;

// Counts the accounts of each camp anew. On a tie the first camp wins: with 4, 2 and 2 members the
// answer is camp 2.
int smallestCamp(const Accounts& accounts) {
    return std::ranges::min(kCamps, {}, [&](int camp) {
        return std::ranges::count_if(accounts.all(), [&](const auto& entry) { return entry.second.camp == camp; });
    });
}

Json join(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int wanted = request.at("CAMP_ID");
    const int camp = wanted == kRecommended ? smallestCamp(session.server.accounts) : wanted;
    // Refusing before anything is paid keeps the bonus to a single time; the reply then names the
    // camp the hero already has, or 0.
    if (hero.camp != 0 || std::ranges::count(kCamps, camp) == 0) return {{"RES", 1}, {"CAMP_ID", hero.camp}};
    if (wanted == kRecommended) hero.yuanbao += kYuanbaoForTakingAdvice;
    hero.camp = camp;
    return {{"RES", 0}, {"CAMP_ID", camp}};
}

}  // namespace

Feature campFeature() {
    return {.commands = {{1701, join}}};
}

}  // namespace sandbox
