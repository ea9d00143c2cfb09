// The titles a hero owns, and the one he wears over his head.
#include "sandbox/features/Scenes.h"
#include "sandbox/game/Server.h"
#include "sandbox/game/Session.h"

namespace sandbox {
namespace {

constexpr int kTakeOff = 0;
enum ChangeResult { kChanged = 0, kNotOwned = 1 };

Json list(Session& session, const Json&) {
    Json owned = Json::array();
    for (const int id : session.hero().titles) owned.push_back({{"ID", id}});
    return {{"RES", 0}, {"TS", owned}};
}

Json change(Session& session, const Json& request) {
    Hero& hero = session.hero();
    const int wanted = request.at("T").get<int>();
    if (wanted != kTakeOff && !hero.titles.contains(wanted)) return {{"RES", kNotOwned}};
    if (hero.title == wanted) return {{"RES", kChanged}};
    hero.title = wanted;
    // Those who see him build him anew from what an arrival says.
    if (session.isInCity()) {
        announcePresence(session.server, hero, Presence::Left);
        announcePresence(session.server, hero, Presence::Arrived);
    }
    return {{"RES", kChanged}};
}

}  // namespace

Feature titleFeature() {
    return {.commands = {{40, list}, {41, change}}};
}

}  // namespace sandbox
