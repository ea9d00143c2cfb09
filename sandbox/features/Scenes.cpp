/*
 * Moves players between cities, battlefields and special maps, and tells those who see a hero's
 * city when he arrives, leaves or walks. The commands that change scene go through moveTo, which
 * announces the departure, switches the scene and then announces the arrival. Recipients are found
 * by comparing their view's scene with the hero's city, so the order of those steps decides who
 * hears. Presence news waits in each view's missedPresence until that client has entered the game,
 * while a full "usrs" list replaces whatever was waiting.
 */
#include "sandbox/features/Scenes.h"

#include "sandbox/features/GuildWar.h"
#include "sandbox/features/GuildWarField.h"
#include "sandbox/features/Pvp.h"
#include "sandbox/features/Team.h"

namespace sandbox {
namespace {

constexpr int kPresenceChanged = 8;
constexpr int kMoved = 9;
constexpr int kLine = 1;
constexpr int kNowhere = 0;
constexpr int kAwayFromMaps = -1;  ///< Where a player asks to go when he changes his account.
constexpr int kPrologue = 10004;
/// As many as are sure to fit a frame.
constexpr std::size_t kMostListed = 250;

/// The war areas' battlefields have rows of their own there, but nobody lives on one.
constexpr const char* kCities = "SELECT ID FROM tbl_city WHERE ID NOT IN (SELECT AREA_ID FROM srv_guild_war_area)";

// A battlefield has a row in tbl_city too, but kCities leaves it out, so it counts as no city
// here.
bool isCity(World& world, int scene) {
    return !world.row(std::string(kCities) + " AND ID = ?", {scene}).is_null();
}

Json othersAround(Session& session) {
    // The list built below already contains this news; leaving it queued would report the same
    // heroes a second time.
    session.view.missedPresence.clear();
    if (fieldAreaOf(session.server, session.hero().uid)) return fieldCompanions(session);
    Json others = Json::array();
    if (!session.isInCity()) return others;
    const auto add = [&](const Hero& hero) {
        // Heroes past the limit of 250 are left out without notice.
        if (hero.city == session.view.scene && others.size() < kMostListed) others.push_back(appearance(hero));
    };
    for (const auto& [uid, player] : session.server.players) {
        if (player != &session && player->isInCity()) add(player->hero());
    }
    // Walkers come after the players, so in a crowded city they are the first to be cut by the
    // limit.
    for (const Walker& walker : session.server.walkers) add(walker.hero);
    return others;
}

std::vector<Session*> witnessesOf(const Server& server, const Hero& hero) {
    std::vector<Session*> witnesses;
    for (const auto& [uid, player] : server.players) {
        // The witness's scene is compared with the hero's city, not with the hero's own scene, so
        // hero.city must still name the old city when a departure is announced.
        if (uid != hero.uid && player->view.scene == hero.city) witnesses.push_back(player);
    }
    return witnesses;
}

/// A client gets its list of players long before it listens for changes to it: the whole prologue may lie between.
void reportPresence(Session& session) {
    if (!session.view.hasEnteredGame) return;
    // The queue is emptied as it is read, so each piece of news is pushed once, oldest first.
    for (const Json& news : std::exchange(session.view.missedPresence, {})) session.push(kPresenceChanged, news);
}

void moveTo(Session& session, int scene) {
    // Asking for the scene he is already in announces nothing and leaves the view's flags alone.
    if (scene == session.view.scene) return;
    // This must come before the scene and the city change, or the news would miss the people he is
    // leaving.
    if (session.isInCity()) announcePresence(session.server, session.hero(), Presence::Left);
    takeOffField(session.server, session.hero().uid);
    session.view.scene = scene;
    // The new scene starts without a HUD; until it is back, newly opened skills are not announced
    // either.
    session.view.hasHud = session.view.takesGuides = false;
    // A battlefield is no home: his city stays the one he came from.
    if (isWarArea(session.server, scene)) return stepOnField(session, scene);
    // On any other map hero.city is kept, which is how returnToCity later finds the way back.
    if (!isCity(session.world, scene)) return;
    session.hero().city = scene;
    announcePresence(session.server, session.hero(), Presence::Arrived);
}

Json joinLine(Session& session, const Json&) {
    returnToCity(session);
    return {{"lid", kLine}, {"usrs", othersAround(session)}};
}

// Refuses with "res" 1 and leaves him where he is unless the target is known: a city, a
// battlefield he may enter, his current run, or the team fight or duel he takes part in. Scene 0
// is barred from matching hero.run, so it cannot pass as a run.
Json switchScene(Session& session, const Json& request) {
    const int to = request.at("to");
    if (to == kPrologue) {
        // The client comes back from it unannounced and shows whom it heard of last, so he never leaves the city.
        returnToCity(session);
    } else if (to == kAwayFromMaps) {
        moveTo(session, kNowhere);
    } else if (isWarArea(session.server, to)) {
        if (!mayStepOnField(session, to)) return {{"res", 1}};
        moveTo(session, to);
    } else if (isCity(session.world, to) || (to != kNowhere && to == session.hero().run) ||
               (to == kTeamFightMap && isInTeamFight(session)) || (to == kArenaMap && isInDuel(session))) {
        moveTo(session, to);
    } else {
        return {{"res", 1}};
    }
    // Gathered after the move, so the list shows the scene he has now reached.
    return {{"res", 0}, {"usrs", othersAround(session)}};
}

Json walk(Session& session, const Json& request) {
    // The field gets the request first; only a step it does not take, made in a city, changes the
    // stored position.
    if (walkOnField(session, request) || !session.isInCity()) return kNoReply;
    session.hero().x = request.at("tx");
    session.hero().y = request.at("ty");
    // announceMove reads the target from the hero, so x and y must be stored before it.
    announceMove(session.server, session.hero(), request.value("sta", 0), request.value("ig", 0));
    return kNoReply;
}

Json worldMap(Session& session, const Json&) {
    Json cities = Json::array();
    for (const Json& city : session.world.rows(kCities)) {
        cities.push_back({{"cid", city.at("ID")}, {"show", true}});
    }
    return {{"res", 0}, {"worldinfo", cities}};
}

}  // namespace

// "sta" and "ride" are constant here: the state sent with a walk is not kept for those who list
// him later.
Json appearance(const Hero& hero) {
    return {{"id", hero.uid},    {"na", hero.name},  {"occu", hero.occupation},
            {"sex", hero.sex()}, {"lv", hero.level}, {"zy", hero.camp},
            {"vip", hero.vip},   {"t", hero.title},  {"pet", hero.pet},
            {"x", hero.x},       {"y", hero.y},      {"sta", 0},
            {"ride", false}};
}

void announcePresence(const Server& server, const Hero& hero, Presence presence) {
    const Json news{{"type", presence}, {"userinfo", appearance(hero)}};
    for (Session* witness : witnessesOf(server, hero)) {
        // Even a client already in the game is served through the queue, so older news goes out
        // before this one.
        witness->view.missedPresence.push_back(news);
        reportPresence(*witness);
    }
}

void announceMove(const Server& server, const Hero& hero, int state, int flag) {
    const Json move{{"userid", hero.uid}, {"tx", hero.x}, {"ty", hero.y}, {"sta", state}, {"ig", flag}};
    // Steps are pushed at once and never queued, unlike presence news.
    for (Session* witness : witnessesOf(server, hero)) witness->push(kMoved, move);
}

void returnToCity(Session& session) {
    // Does nothing if his view already shows the city; otherwise takes him off any field and
    // announces his arrival.
    moveTo(session, session.hero().city);
}

Feature sceneFeature() {
    return {.commands = {{5, joinLine}, {6, switchScene}, {kMoved, walk}, {10, worldMap}},
            .settle = reportPresence,
            .leave = [](Session& session) { moveTo(session, kNowhere); }};
}

}  // namespace sandbox
