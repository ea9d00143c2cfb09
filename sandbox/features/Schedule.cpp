// The activity schedule: the day's duties, the score of those done, and a wheel of awards that every 20 points of
// it lets the hero turn once. Also when the timed activities run.
#include "sandbox/features/Schedule.h"

#include "sandbox/features/Goods.h"
#include "sandbox/features/GuildWar.h"

namespace sandbox {
namespace {

// The last three are answered on request and also pushed from settle under the same numbers.
enum Command { kSchedule = 3700, kDraw = 3701, kHint = 3702, kPvpOpen = 5006, kGuildWarOpen = 3226 };
enum Result { kOk = 0, kRefused = 1 };

// Only whole steps count: 45 points are worth two draws.
constexpr int kPointsADraw = 20;
/// The wheel's goods: 1 while they can still be won, 0 once they are.
constexpr int kAvailable = 1;
constexpr int kWon = 0;
/// The states of a timed activity.
constexpr int kRunning = 0;
constexpr int kStopped = 1;

// NUM is how often a duty must be done, SCORE what it then earns, and funcID its key in the hero's
// doneToday.
const Json& duties(World& world) {
    return world.rows("SELECT ID, NUM, SCORE, funcID FROM tbl_ActivtyShcedule_conf ORDER BY ID");
}

int timesDone(const Hero& hero, const Json& duty) {
    const auto done = hero.doneToday.find(duty.at("funcID"));
    // Capped at the duty's target: seven times done out of five shows as 5, and a duty not yet
    // begun as 0.
    return std::min(done == hero.doneToday.end() ? 0 : done->second, duty.at("NUM").get<int>());
}

int score(World& world, const Hero& hero) {
    int points = 0;
    for (const Json& duty : duties(world)) {
        // A duty earns its points only when complete; four times out of five adds nothing.
        if (timesDone(hero, duty) >= duty.at("NUM").get<int>()) points += duty.at("SCORE").get<int>();
    }
    return points;
}

std::vector<int> available(World& world, const Hero& hero) {
    std::vector<int> uids;
    for (const Json& award : world.rows("SELECT UID FROM srv_lottery ORDER BY UID")) {
        // Goods won today stay out until newDay clears lotteryWon, so the list can run empty while
        // chances remain.
        if (!hero.lotteryWon.contains(award.at("UID"))) uids.push_back(award.at("UID"));
    }
    return uids;
}

int chances(World& world, const Hero& hero) {
    // With 70 points and one draw made, 70 / 20 gives 3, less 1 leaves 2. The lower bound keeps
    // the count from going negative when more draws are recorded than the score now allows.
    return std::max(score(world, hero) / kPointsADraw - hero.lotteryDraws, 0);
}

Json schedule(Session& session, const Json&) {
    const Hero& hero = session.hero();
    Json list = Json::array();
    for (const Json& duty : duties(session.world)) {
        list.push_back({{"ID", duty.at("ID")}, {"N", timesDone(hero, duty)}, {"T", duty.at("NUM")}});
    }
    Json wheel = Json::array();
    for (const Json& award : session.world.rows("SELECT * FROM srv_lottery ORDER BY UID")) {
        // Goods already won stay on the wheel and are only marked, so the client gets the full set
        // each time.
        wheel.push_back({{"UID", award.at("UID")},
                         {"IID", award.at("IID")},
                         {"NUM", award.at("NUM")},
                         {"C", hero.lotteryWon.contains(award.at("UID")) ? kWon : kAvailable}});
    }
    return {{"RES", kOk},
            {"AL", list},
            {"N", score(session.world, hero)},
            {"CG", chances(session.world, hero)},
            {"AW", wheel}};
}

Json draw(Session& session, const Json&) {
    Hero& hero = session.hero();
    std::vector<int> left = available(session.world, hero);
    // Both tests are needed: a hero may have chances left with nothing more to win, and anyOf must
    // have something to choose from.
    if (chances(session.world, hero) == 0 || left.empty()) return {{"RES", kRefused}};
    const int uid = session.server.anyOf(left);
    const Json& award = session.world.row("SELECT IID, NUM FROM srv_lottery WHERE UID = ?", {uid});
    // The first mark keeps the same goods from being drawn again, the second spends the chance.
    // "CG" in the reply is counted after both, so it is already lower.
    hero.lotteryWon.insert(uid);
    ++hero.lotteryDraws;
    grant(session.world, hero, {{award.at("IID"), award.at("NUM")}});
    return {{"RES", kOk}, {"UID", uid}, {"CG", chances(session.world, hero)}};
}

Json hint(World& world, const Hero& hero) {
    // The same two conditions as in draw, so the hint shows exactly when a draw would not be
    // refused.
    return {{"F", chances(world, hero) > 0 && !available(world, hero).empty() ? 1 : 0}};
}

/// By the hour of the sandbox clock.
bool isRunning(std::int64_t now, std::initializer_list<std::pair<int, int>> hours) {
    // Second 45000 of the day falls in hour 12.
    const int hour = static_cast<int>(now % kSecondsPerDay / 3600);
    // The end hour is excluded: {12, 14} runs from 12:00 to 13:59. A span over midnight such as
    // {22, 2} would never match and has to be given as two.
    return std::ranges::any_of(hours, [&](const auto& span) { return hour >= span.first && hour < span.second; });
}

Json pvpState(Server& server) {
    return {{"res", kOk}, {"st", isDuelTime(server) ? kRunning : kStopped}};
}

/// Open while any area is between its bidding and its fight's end.
Json guildWarState(Server& server) {
    bool running = false;
    for (const Json& area : server.world.rows("SELECT AREA_ID FROM srv_guild_war_area")) {
        const int phase = warPhaseOf(server, area["AREA_ID"]);
        // Relies on the phases being numbered in the order they happen. One area in this range is
        // enough.
        running = running || (phase >= kWarBidding && phase <= kWarFight);
    }
    return {{"res", kOk}, {"st", running ? kRunning : kStopped}};
}

template <int command, Json (*state)(Server&)>
Json tell(Session& session, const Json&) {
    // The answer is also kept in the view's states under the command's number, the one settle uses
    // when it reports changes of the same state.
    return session.view.states[command] = state(session.server);
}

}  // namespace

bool isDuelTime(const Server& server) {
    // Noon to two and seven to ten in the evening, end hours excluded. pvpState shows the client
    // these same hours.
    return isRunning(server.now(), {{12, 14}, {19, 22}});
}

Feature scheduleFeature() {
    return {.commands = {{kSchedule, schedule},
                         {kDraw, draw},
                         {kHint,
                          [](Session& session, const Json&) {
                              return session.view.states[kHint] = hint(session.world, session.hero());
                          }},
                         {kPvpOpen, tell<kPvpOpen, pvpState>},
                         {kGuildWarOpen, tell<kGuildWarOpen, guildWarState>}},
            .settle =
                [](Session& session) {
                    // All three states are worked out afresh here, since they change with the
                    // clock, the war's phases or the hero's duties and not only by a request.
                    session.pushChange(kHint, hint(session.world, session.hero()));
                    session.pushChange(kPvpOpen, pvpState(session.server));
                    session.pushChange(kGuildWarOpen, guildWarState(session.server));
                },
            .newDay =
                [](Hero& hero, Server&) {
                    // These three belong together. If the draws outlived the duties, yesterday's
                    // three would eat today's first chances: 40 points would give 2 - 3, so none.
                    hero.doneToday.clear();
                    hero.lotteryDraws = 0;
                    hero.lotteryWon.clear();
                }};
}

}  // namespace sandbox
