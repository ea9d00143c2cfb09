// Sweeping: the server clears an instance for a hero turn after turn, whether he is there or not.
#include "sandbox/features/Instances.h"
#include "sandbox/features/Stamina.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kTurnFinished = 3502;
constexpr int kSecondsPerTurn = 180;
constexpr int kYuanbaoPerMinute = 1;
constexpr int kAllStamina = 1;

enum StartResult { kTooTired = 1, kNotCleared = 2, kNoTurns = 3, kAlreadyRunning = 4 };
enum SpeedUpResult { kTooFewYuanbao = 1, kNotRunning = 2 };

int secondsLeft(Session& session) {
    const Sweep& sweep = session.hero().sweep;
    // Counts to the end of the last turn, not of the current one: 4 turns started 200 seconds ago
    // leave 720 - 200 = 520. The result stops at 0 when the end has passed but the turns have not
    // been run yet.
    const std::int64_t left = sweep.startedAt + sweep.turns * kSecondsPerTurn - session.server.now();
    return sweep.isRunning() ? static_cast<int>(std::max<std::int64_t>(left, 0)) : 0;
}

Json progress(Session& session, int result) {
    return {{"res", result}, {"totaltime", secondsLeft(session)}, {"yuanbao", kYuanbaoPerMinute}};
}

Json turnReport(Session& session, int turn) {
    return {{"num", turn}, {"mi", goodsList(yieldOf(session.world, session.hero().sweep.instance))}};
}

Json finishTurn(Session& session) {
    Hero& hero = session.hero();
    win(session.world, hero, hero.sweep.instance, 1);
    return turnReport(session, ++hero.sweep.turnsDone);
}

/// A sweep that ended unseen is kept until the client has asked for it.
void finishDueTurns(Session& session) {
    Sweep& sweep = session.hero().sweep;
    // Turn n falls due n * 180 seconds after the start, so after 400 seconds two turns of a longer
    // sweep have run. The loop runs all due turns at once, which is how a hero's absence is made
    // good.
    while (sweep.isRunning() && session.server.now() >= sweep.startedAt + (sweep.turnsDone + 1) * kSecondsPerTurn) {
        Json report = finishTurn(session);
        // finishTurn has already counted this turn, so count is what remains after it.
        report.update({{"res", 0}, {"count", sweep.turns - sweep.turnsDone}, {"yuanbao", kYuanbaoPerMinute}});
        if (session.view.watchesSweep) session.push(kTurnFinished, report);
    }
    if (session.view.watchesSweep && !sweep.isRunning()) sweep = {};
}

Json preview(Session& session, const Json& request) {
    const int id = request.at("id");
    if (!session.hero().stars.contains(id)) return {{"res", kNotCleared}};
    return {{"res", 0}, {"mi", goodsList(yieldOf(session.world, id))}};
}

/// All turns are paid for at the start; stopping refunds those that have not run.
Json start(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int id = request.at("id");
    const int mode = request.at("type");
    const int affordable = hero.stamina / kStaminaPerRun;
    const int turns = mode == kAllStamina ? affordable : request.at("count").get<int>();
    session.view.watchesSweep = true;
    if (hero.sweep.isRunning()) return progress(session, kAlreadyRunning);
    if (!hero.stars.contains(id)) return progress(session, kNotCleared);
    // With 23 stamina 4 turns are affordable; they cost 20 and leave 3. A hero who cannot pay for
    // one turn is refused as tired whatever count he sent. A zero or negative count is caught
    // next, before it could add stamina.
    if (affordable < 1 || turns > affordable) return progress(session, kTooTired);
    if (turns < 1) return progress(session, kNoTurns);
    hero.stamina -= turns * kStaminaPerRun;
    hero.sweep = {.instance = id, .mode = mode, .turns = turns, .startedAt = session.server.now()};
    return progress(session, 0);
}

Json speedUp(Session& session, const Json&) {
    Hero& hero = session.hero();
    if (!hero.sweep.isRunning()) return {{"res", kNotRunning}};
    // Rounds up to whole minutes: 181 seconds cost 4 yuanbao. The time must be read before the
    // turns are run, because finishing them ends the sweep and secondsLeft then gives 0.
    const int minutes = (secondsLeft(session) + 59) / 60;
    if (charge(hero, {{kYuanbao, minutes * kYuanbaoPerMinute}})) return {{"res", kTooFewYuanbao}};
    Json turns = Json::array();
    while (hero.sweep.isRunning()) turns.push_back(finishTurn(session));
    hero.sweep = {};
    return {{"res", 0}, {"mis", turns}};
}

Json catchUp(Session& session, const Json&) {
    const Sweep& sweep = session.hero().sweep;
    if (sweep.instance == 0) return {{"res", 1}};
    session.view.watchesSweep = true;
    Json turns = Json::array();
    for (int turn = 1; turn <= sweep.turnsDone; ++turn) turns.push_back(turnReport(session, turn));
    Json reply = progress(session, 0);
    // Once a turn has finished, the last one stands at the top level as num and mi, and again at
    // the end of mis. Here count is the total of turns, unlike in the push for a finished turn.
    reply.update(turnReport(session, sweep.turnsDone));
    reply.update({{"id", sweep.instance}, {"type", sweep.mode}, {"count", sweep.turns}, {"mis", turns}});
    return reply;
}

/// Succeeds also when the last turn has just ended, so that the client's screen comes to rest.
Json stop(Session& session, const Json&) {
    const Sweep sweep = std::exchange(session.hero().sweep, {});
    // A sweep of 5 turns stopped after 2 gives back 3 * 5 = 15 stamina.
    session.hero().stamina += (sweep.turns - sweep.turnsDone) * kStaminaPerRun;
    return {{"res", 0}};
}

}  // namespace

Feature sweepFeature() {
    return {.commands = {{3500, preview}, {3501, start}, {3503, speedUp}, {3504, catchUp}, {3505, stop}},
            .settle = finishDueTurns};
}

}  // namespace sandbox
