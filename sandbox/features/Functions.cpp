#include "sandbox/features/Functions.h"

#include "sandbox/features/Scenes.h"
#include "sandbox/features/Tasks.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

constexpr int kFunctionChanged = 20;
constexpr int kGuideDue = 3100;
constexpr int kCampChoice = 1;

enum FunctionState { kOpen = 1, kWaiting = 2 };
enum class OpenStyle { Level = 1, InstanceCleared, TaskAccepted, TaskHandedIn };

bool isEarned(World& world, const Hero& hero, OpenStyle style, int parameter) {
    switch (style) {
        case OpenStyle::Level: return hero.level >= parameter;
        case OpenStyle::InstanceCleared: return hero.stars.contains(parameter);
        case OpenStyle::TaskAccepted: return hero.tasks.contains(parameter);
        case OpenStyle::TaskHandedIn: return statusOf(world, hero, parameter) == TaskStatus::HandedIn;
    }
    return false;
}

void openEarned(World& world, Hero& hero) {
    for (const Json& row : world.rows("SELECT ID, OPEN_STYLE, OPEN_PARA FROM tbl_openfunc WHERE RELEASED")) {
        if (isEarned(world, hero, row.at("OPEN_STYLE"), row.at("OPEN_PARA")))
            hero.functions.insert(row.at("ID").get<int>());
    }
}

Json state(int id, FunctionState status) {
    return {{"id", id}, {"status", status}};
}

/// The HUD sends this once it has registered for the pushes; it drops any answer.
Json hudIsUp(Session& session, const Json&) {
    returnToCity(session);
    session.view.hasHud = session.view.hasEnteredGame = true;
    return kNoReply;
}

Json openStates(Session& session, const Json& request) {
    Json states = Json::array();
    for (const Json& asked : request.at("FUNCTIONS")) {
        const int id = asked.at("id");
        states.push_back(state(id, session.hero().functions.contains(id) ? kOpen : kWaiting));
    }
    // Here, 1 is success.
    return {{"RES", 1}, {"FUNC_STATE", states}};
}

/// Answered only when a guide is due: the client would take any other answer for guide -1.
Json askForGuides(Session& session, const Json&) {
    session.view.takesGuides = true;
    return kNoReply;
}

/// What is earned in a fight waits for the HUD, so that the player sees its button fly in.
void announce(Session& session) {
    Hero& hero = session.hero();
    if (session.view.hasHud) {
        openEarned(session.world, hero);
        for (const int id : hero.functions) {
            if (session.view.functions.insert(id).second) session.push(kFunctionChanged, state(id, kOpen));
        }
    }
    if (!session.view.takesGuides) return;
    for (const Json& guide : session.world.rows("SELECT * FROM srv_guide")) {
        const bool isDue = statusOf(session.world, hero, guide.at("TASK")) == guide.at("STATUS").get<TaskStatus>();
        if (isDue && hero.guides.insert(guide.at("ID").get<int>()).second)
            session.push(kGuideDue, {{"ID", guide.at("ID")}});
    }
}

}  // namespace

Json functionsAtLogin(Session& session) {
    Hero& hero = session.hero();
    openEarned(session.world, hero);
    session.view.functions = hero.functions;
    // Only a push makes the client offer the choice, so it is pushed until he has chosen.
    if (hero.camp == 0) session.view.functions.erase(kCampChoice);

    Json list = Json::array();
    for (const int id : session.view.functions) list.push_back(state(id, kOpen));
    return list;
}

Feature functionFeature() {
    return {.commands = {{26, hudIsUp}, {21, openStates}, {kGuideDue, askForGuides}}, .settle = announce};
}

}  // namespace sandbox
