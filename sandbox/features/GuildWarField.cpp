// The war areas' battlefields: who stands on one, the moves and comings and goings that only its own players see, the
// lives of both sides, and the news of the fight's start and the war's end, each told once, when it falls due.
#include "sandbox/features/GuildWarField.h"

#include "sandbox/GuildWar.h"
#include "sandbox/features/GuildWar.h"
#include "sandbox/features/Scenes.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

enum Command {
    kPresenceChanged = 8,
    kMoved = 9,
    kMemberChanged = 3207,
    kCollisionsStarted = 3210,
    kLivesChanged = 3216,
    // Inside this unnamed namespace the name hides the war phase kWarEnded from GuildWar.h, so the
    // message number is what gets pushed here; in the functions after the namespace closes, the
    // bare name would be ambiguous.
    kWarEnded = 3217,
    kLeave = 3221,
    kEnemies = 3222,
    kLives = 3223,
    kOwnLives = 3224,
    kFightEndsIn = 3225,
};
enum Presence { kArrived = 0, kLeft = 1 };
constexpr int kNotAFighter = 1;

/// Where each side starts on a battlefield, which the client works out alike from the map's width.
constexpr int kStartX[] = {700, 1100};
constexpr int kStartY = 115;

// Where one player stands, and what a duel has done to him. A ghostUntil of 0 means no ghost time,
// and the time is over in the very second it names.
struct FieldMember {
    int area = 0;
    int x = 0;
    int y = 0;
    bool fighting = false;
    std::int64_t ghostUntil = 0;
};

// One map serves the fields of all areas, keyed by uid, so a player can stand on one field at a
// time.
struct Battlefields {
    std::map<int, FieldMember> members;  ///< By uid.
    // By area: the war, by the start of its bidding, whose news has gone out.
    std::map<int, std::int64_t> fightTold;
    std::map<int, std::int64_t> endTold;
};

Battlefields& fields(Server& server) {
    return server.state<Battlefields>();
}

// The pointer leads into the map itself, so writes through it move the member. Others coming and
// going leave it valid; erasing this uid does not.
FieldMember* memberOf(Server& server, int uid) {
    const auto found = fields(server).members.find(uid);
    return found == fields(server).members.end() ? nullptr : &found->second;
}

// Area 0 stands for no field and is answered here, before any records are asked for.
const WarFighter* fighterOf(Server& server, int area, int uid) {
    return area ? warAreaOf(server, area).fighter(uid) : nullptr;
}

// The state is looked up by uid, not taken from the member passed in, so he must still be in the
// map when this runs; otherwise he would show as plain.
Json appearanceOn(Session& session, const FieldMember& member) {
    Json look = appearance(session.hero());
    look["x"] = member.x;
    look["y"] = member.y;
    look["sta"] = fieldStateOf(session.server, session.hero().uid);
    return look;
}

/// The others on the field, or those of them in his guild.
std::vector<Session*> othersOn(Server& server, int area, int uid, bool guildOnly) {
    const Guild* guild = server.guilds.book.guildOf(uid);
    std::vector<Session*> found;
    for (Session* other : fieldSessions(server, area)) {
        if (other->hero().uid == uid) continue;
        // Without the test for no guild, two players who have none would compare equal and pass
        // for guildmates.
        if (guildOnly && (!guild || server.guilds.book.guildOf(other->hero().uid) != guild)) continue;
        found.push_back(other);
    }
    return found;
}

/// The guild's members on the field hear of him as the member list shows him.
void tellGuild(Session& session, int area, bool arrived) {
    Server& server = session.server;
    const Hero& hero = session.hero();
    Guild* guild = server.guilds.book.guildOf(hero.uid);
    const GuildMember* self = guild ? guild->member(hero.uid) : nullptr;
    const Json news{{"O", arrived ? 1 : 0},
                    {"ID", hero.uid},
                    {"NAME", hero.name},
                    {"L", hero.level},
                    {"OS", session.isPlaying() ? 1 : 0},
                    {"OCC", self ? self->rank : 0}};
    for (Session* other : othersOn(server, area, hero.uid, true)) other->push(kMemberChanged, news);
}

// The member is passed in because his area picks who hears it and his position goes into the news,
// on leaving as well as on arriving.
void tellPresence(Session& session, const FieldMember& member, Presence presence) {
    const Json news{{"type", presence}, {"userinfo", appearanceOn(session, member)}};
    for (Session* other : othersOn(session.server, member.area, session.hero().uid, false)) {
        other->push(kPresenceChanged, news);
    }
}

struct SideLives {
    int ownTotal = 0;
    int ownLeft = 0;
    int enemyTotal = 0;
    int enemyLeft = 0;
};

// Counts the area's records, not who stands on the field, so fighters who are away or out still
// add to the totals. With own fighters at 2, 0 and 1 lives, ownTotal is three times kWarLives and
// ownLeft is 3. A side of 0 matches neither side, and everyone lands in the enemy counts.
SideLives livesFor(const WarArea& area, int side) {
    SideLives lives;
    for (const WarFighter& fighter : area.fighters) {
        const bool own = fighter.side == side;
        (own ? lives.ownTotal : lives.enemyTotal) += kWarLives;
        (own ? lives.ownLeft : lives.enemyLeft) += fighter.lives;
    }
    return lives;
}

/// The asker's record in the requested area; a throw refuses a request for no area.
const WarFighter* asker(Session& session, const Json& request) {
    const int area = request.at("ID");
    if (!isWarArea(session.server, area)) throw std::out_of_range("no such war area");
    return fighterOf(session.server, area, session.hero().uid);
}

// Asking again when already off the field does nothing, as takeOffField returns early for a
// non-member.
Json leave(Session& session, const Json&) {
    takeOffField(session.server, session.hero().uid);
    return kNoReply;
}

Json enemies(Session& session, const Json& request) {
    const WarFighter* self = asker(session, request);
    if (!self) return {{"RES", kNotAFighter}};
    const int area = request.at("ID");
    Json list = Json::array();
    for (Session* other : fieldSessions(session.server, area)) {
        const int side = fieldSideOf(session.server, other->hero().uid);
        // One on the field without a record has side 0 and is nobody's enemy.
        if (side != 0 && side != self->side) list.push_back({{"ID", other->hero().uid}});
    }
    // Clamped because the end may be past, or 0 without a timetable: an end at 1000 gives 60 at
    // 940, and 0 from 1000 on.
    const std::int64_t left = std::max<std::int64_t>(warFightEndsAt(session.server, area) - session.server.now(), 0);
    return {{"RES", 0}, {"EL", list}, {"LT", static_cast<std::int32_t>(left)}};
}

Json lives(Session& session, const Json& request) {
    const WarFighter* self = asker(session, request);
    if (!self) return {{"RES", kNotAFighter}};
    const SideLives counts = livesFor(warAreaOf(session.server, request.at("ID")), self->side);
    return {
        {"RES", 0},
        {"LI", {{"OT", counts.ownTotal}, {"OL", counts.ownLeft}, {"ET", counts.enemyTotal}, {"EL", counts.enemyLeft}}}};
}

Json ownLives(Session& session, const Json& request) {
    const WarFighter* self = asker(session, request);
    if (!self) return {{"RES", kNotAFighter}};
    return {{"RES", 0}, {"LN", self->lives}};
}

// Unlike the other questions about the war, this one needs no fighter's record, only a valid area.
Json fightEndsIn(Session& session, const Json& request) {
    const int area = request.at("ID");
    if (!isWarArea(session.server, area)) throw std::out_of_range("no such war area");
    const std::int64_t left = std::max<std::int64_t>(warFightEndsAt(session.server, area) - session.server.now(), 0);
    return {{"RES", 0}, {"T", static_cast<std::int32_t>(left)}};
}

/// Once per war: the walls fall when the fight begins, never before, and the field hears when the war is decided.
void tellWhatIsDue(Server& server) {
    Battlefields& all = fields(server);
    for (const Json& row : server.world.rows("SELECT AREA_ID FROM srv_guild_war_area ORDER BY AREA_ID")) {
        const int id = row["AREA_ID"];
        const int phase = warPhaseOf(server, id);
        const WarArea& area = warAreaOf(server, id);
        const auto tellOnce = [&](std::map<int, std::int64_t>& told, int command, const Json& body) {
            // The start of the bidding tells one war from the next. For a war with opens 5000 a
            // fresh entry holds 0, so the news goes out and 5000 is noted; later ticks match and
            // stop here, until the next war brings another value.
            if (told[id] == area.opens) return;
            told[id] = area.opens;
            for (Session* member : fieldSessions(server, id)) member->push(command, body);
        };
        // A war that a side without lives loses as its fight begins is over at once: its walls still fall first.
        const bool fought = phase == kWarFight || (phase > kWarFight && area.winner != 0);
        if (fought) tellOnce(all.fightTold, kCollisionsStarted, {{"RES", 0}});
        if (area.winner != 0) tellOnce(all.endTold, kWarEnded, {{"RES", 0}, {"WW", area.winner}});
    }
}

}  // namespace

int fieldAreaOf(Server& server, int uid) {
    const FieldMember* member = memberOf(server, uid);
    return member ? member->area : 0;
}

// The side is read from the war's records, so it is also 0 for one who stands on a field without a
// record there.
int fieldSideOf(Server& server, int uid) {
    const WarFighter* fighter = fighterOf(server, fieldAreaOf(server, uid), uid);
    return fighter ? fighter->side : 0;
}

// The order of the tests decides which state wins: being out of lives hides a duel, and a duel
// hides ghost time. One who is on no field also comes out as plain, so plain alone does not prove
// that he is there.
FieldState fieldStateOf(Server& server, int uid) {
    const FieldMember* member = memberOf(server, uid);
    const WarFighter* fighter = member ? fighterOf(server, member->area, uid) : nullptr;
    if (!member || !fighter) return kFieldPlain;
    if (fighter->lives <= 0) return kFieldOut;
    if (member->fighting) return kFieldFighting;
    return member->ghostUntil > server.now() ? kFieldGhost : kFieldPlain;
}

// The area is tested as well because fieldStateOf answers plain for one on no field.
bool isFreeOnField(Server& server, int uid) {
    return fieldAreaOf(server, uid) != 0 && fieldStateOf(server, uid) == kFieldPlain;
}

// A member whose session is gone or not playing keeps his place in the map but is passed over
// here, so pushes reach players in the game. The list runs in order of uid.
std::vector<Session*> fieldSessions(Server& server, int area) {
    std::vector<Session*> found;
    for (const auto& [uid, member] : fields(server).members) {
        Session* session = server.player(uid);
        if (member.area == area && session && session->isPlaying()) found.push_back(session);
    }
    return found;
}

void setFighting(Server& server, int uid, bool fighting) {
    if (FieldMember* member = memberOf(server, uid)) member->fighting = fighting;
}

// Does nothing off the field, without a record, once a winner stands, or at 0 lives, so lives
// never drop below 0 here.
void loseLife(Server& server, int uid) {
    const int area = fieldAreaOf(server, uid);
    if (!area) return;
    WarArea& records = warAreaOf(server, area);
    WarFighter* fighter = records.fighter(uid);
    if (!fighter || records.winner != 0 || fighter->lives <= 0) return;
    --fighter->lives;
    // Losing the last life brings no ghost time, since he is out from then on. Otherwise a life
    // lost at 1000 makes him a ghost until 1020, when he can be challenged again.
    if (fighter->lives > 0) memberOf(server, uid)->ghostUntil = server.now() + kGhostSeconds;
    server.guilds.save();
    for (Session* member : fieldSessions(server, area)) {
        // The counts are worked out anew for each watcher, as own and enemy swap with his side.
        const WarFighter* watcher = records.fighter(member->hero().uid);
        const SideLives counts = livesFor(records, watcher ? watcher->side : 0);
        member->push(kLivesChanged, {{"OL", counts.ownLeft}, {"EL", counts.enemyLeft}});
    }
}

void takeOffField(Server& server, int uid) {
    const FieldMember* member = memberOf(server, uid);
    Session* session = server.player(uid);
    if (!member) return;
    if (session && session->isPlaying()) {
        // The news must go out before the erase below: it reads his position and state from the
        // entry, and the member pointer dangles once that is gone.
        tellPresence(*session, *member, kLeft);
        tellGuild(*session, member->area, false);
    }
    fields(server).members.erase(uid);
}

// Betting, preparation, countdown and fight let him in; idle, bidding and ended do not. The putOut
// mark set by a guild officer keeps him from coming back while that record stands.
bool mayStepOnField(Session& session, int area) {
    const int phase = warPhaseOf(session.server, area);
    const WarFighter* fighter = fighterOf(session.server, area, session.hero().uid);
    return phase >= kWarBetting && phase <= kWarFight && fighter && !fighter->putOut && fighter->lives > 0;
}

// Checks no right itself, so mayStepOnField has to be asked first.
void stepOnField(Session& session, int area) {
    const int uid = session.hero().uid;
    const WarFighter* fighter = fighterOf(session.server, area, uid);
    const int side = fighter ? fighter->side : 1;
    FieldMember& member = fields(session.server).members[uid];
    // The whole entry is replaced, so he starts neither fighting nor as a ghost. Side 2 starts at
    // x 1100, and side 1 at 700.
    member = {.area = area, .x = kStartX[side == 2 ? 1 : 0], .y = kStartY};
    // Told after the entry is stored, since his look takes its state from the map.
    tellPresence(session, member, kArrived);
    tellGuild(session, area, true);
}

Json fieldCompanions(Session& session) {
    Json others = Json::array();
    const int uid = session.hero().uid;
    for (Session* other : othersOn(session.server, fieldAreaOf(session.server, uid), uid, false)) {
        // The dereference holds because the sessions listed come from the members map, which
        // nothing changes in this loop.
        others.push_back(appearanceOn(*other, *memberOf(session.server, other->hero().uid)));
    }
    return others;
}

bool walkOnField(Session& session, const Json& request) {
    const int uid = session.hero().uid;
    FieldMember* member = memberOf(session.server, uid);
    if (!member) return false;
    // The position is kept so that those who arrive later see him where he last walked to.
    member->x = request.at("tx");
    member->y = request.at("ty");
    // sta and ig are passed on as his client sent them and are not stored; the state the server
    // judges by is that of fieldStateOf.
    const Json move{{"userid", uid},
                    {"tx", member->x},
                    {"ty", member->y},
                    {"sta", request.value("sta", 0)},
                    {"ig", request.value("ig", 0)}};
    for (Session* other : othersOn(session.server, member->area, uid, false)) other->push(kMoved, move);
    return true;
}

Feature guildWarFieldFeature() {
    return {.commands = {{kLeave, leave},
                         {kEnemies, enemies},
                         {kLives, lives},
                         {kOwnLives, ownLives},
                         {kFightEndsIn, fightEndsIn}},
            .tick = tellWhatIsDue};
}

}  // namespace sandbox
