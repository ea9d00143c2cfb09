// Friend lists, one way each: a hero's friends, players worth befriending, and the news that someone has added him.
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

// This number is both the request and the push: add answers under it, and tellAdded sends it
// unasked to the hero who was added. TYPE tells the two apart.
constexpr int kAdd = 1400;
constexpr int kList = 1401;
constexpr int kDelete = 1402;
constexpr int kRecommended = 1403;
constexpr int kAddAll = 1404;
enum AddBy { kByUid = 1, kByName = 2 };
/// An answer to the player's own request, or the news that another has added him.
enum AddType { kOwn = 1, kOthers = 2 };
// The code for a missing hero follows how he was looked up, and asking for oneself gets that same
// code.
enum AddRefusal { kNoSuchName = 1, kNoSuchUid = 2, kAlreadyFriends = 5 };
constexpr std::size_t kMostRecommended = 10;

// A uid without an account counts as online without a session, so the walkers offered in
// recommended do not all show as offline.
bool isOnline(Server& server, const Hero& other) {
    return server.player(other.uid) || !server.accounts.find(other.uid);
}

std::string guildOf(Server& server, const Hero& other) {
    const Guild* guild = server.guilds.book.guildOf(other.uid);
    return guild ? guild->name : "";
}

Json friendRow(Server& server, const Hero& other) {
    return {{"UID", other.uid},
            {"NAME", other.name},
            {"LEVEL", other.level},
            {"OCCUPATION", other.occupation},
            {"PARTY_NAME", guildOf(server, other)},
            {"ONLINE", isOnline(server, other) ? 1 : 0}};
}

// Here other is the hero described, not the one who reads it: the new friend for kOwn, the hero
// who did the adding for kOthers.
Json added(Server& server, const Hero& other, AddType type) {
    return {{"RES", 0},
            {"TYPE", type},
            {"UID", other.uid},
            {"NAME", other.name},
            {"LEVEL", other.level},
            {"OCCU", other.occupation},
            {"PARTY_NAME", guildOf(server, other)},
            {"OL", isOnline(server, other) ? 1 : 0}};
}

Json refused(int code) {
    return {{"RES", code}, {"TYPE", kOwn}};
}

/// Tells the other hero, if he plays, who has added him.
void tellAdded(Session& session, const Hero& other) {
    if (Session* listener = session.server.player(other.uid); listener && listener != &session) {
        listener->push(kAdd, added(session.server, session.hero(), kOthers));
    }
}

Json list(Session& session, const Json&) {
    Json rows = Json::array();
    // A uid that no longer resolves is left out of the answer but stays in the set.
    for (const int uid : session.hero().friends) {
        if (const Hero* other = session.server.findAnyone(uid)) rows.push_back(friendRow(session.server, *other));
    }
    return {{"RES", 0}, {"FRIENDS", {{"LIST", rows}}}};
}

Json add(Session& session, const Json& request) {
    Server& server = session.server;
    // Any TYPE but kByName is taken as a uid, and only the matching field has to be present.
    const bool byName = request.at("TYPE") == kByName;
    const Hero* other = byName ? server.findAnyone(request.at("NAME").get<std::string>())
                               : server.findAnyone(request.at("UID").get<int>());
    Hero& me = session.hero();
    if (!other || other->uid == me.uid) return refused(byName ? kNoSuchName : kNoSuchUid);
    // The insert is also the test for a duplicate. It comes before tellAdded, so asking twice
    // sends the other hero one piece of news.
    if (!me.friends.insert(other->uid).second) return refused(kAlreadyFriends);
    tellAdded(session, *other);
    return added(server, *other, kOwn);
}

Json remove(Session& session, const Json& request) {
    const int uid = request.at("UID");
    // erase returns how many it removed, so RES is 0 for a friend and 1 for a uid that was not in
    // the set.
    return {{"RES", session.hero().friends.erase(uid) ? 0 : 1}, {"UID", uid}};
}

/// Heroes and walkers whom he has not befriended yet.
Json recommended(Session& session, const Json&) {
    Server& server = session.server;
    const Hero& me = session.hero();
    Json rows = Json::array();
    // Once ten rows are in, each further call returns at once.
    const auto offer = [&](const Hero& other) {
        if (other.uid == me.uid || me.friends.contains(other.uid) || rows.size() >= kMostRecommended) return;
        rows.push_back({{"UID", other.uid},
                        {"NAME", other.name},
                        {"LEVEL", other.level},
                        {"OCC", other.occupation},
                        {"CMP_ID", other.camp}});
    };
    // Accounts are offered before walkers, so walkers only fill what is left: with seven eligible
    // heroes at most three walkers appear, with ten none.
    for (const auto& [uid, hero] : server.accounts.all()) offer(hero);
    for (const Walker& walker : server.walkers) offer(walker.hero);
    return {{"RES", 0}, {"RECOMMENDLIST", rows}};
}

Json addAll(Session& session, const Json& request) {
    Server& server = session.server;
    Hero& me = session.hero();
    for (const Json& entry : request.at("REQUESTLIST")) {
        const Hero* other = server.findAnyone(entry.at("UID").get<int>());
        // The insert stands last, so an unknown uid or his own never enters the set. Such entries,
        // and those already friends, are skipped without a word, and the answer is still RES 0.
        if (!other || other->uid == me.uid || !me.friends.insert(other->uid).second) continue;
        if (Session* listener = server.player(other->uid)) {
            listener->push(kAddAll, {{"RES", 0}, {"TYPE", kOthers}, {"UID", me.uid}, {"NAME", me.name}});
        }
    }
    return {{"RES", 0}, {"TYPE", kOwn}};
}

}  // namespace

Feature friendFeature() {
    return {
        .commands = {{kAdd, add}, {kList, list}, {kDelete, remove}, {kRecommended, recommended}, {kAddAll, addAll}}};
}

}  // namespace sandbox
