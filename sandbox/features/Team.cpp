// Team instances: their rooms with members, join rules and hosts, invitations and kicks, and the fight itself, whose
// monsters the server plays and whose records it relays between the members.
#include "sandbox/features/Team.h"

#include "sandbox/Guild.h"

#include "sandbox/features/Attributes.h"
#include "sandbox/features/Goods.h"
#include "sandbox/features/Instances.h"
#include "sandbox/game/FightRelay.h"
#include "sandbox/game/Server.h"

namespace sandbox {
namespace {

// Numbers of the pushes that the server sends. kOnlineHeroes is a request of the client instead,
// and kSync serves in both directions.
enum CommandId {
    kPresenceChanged = 8,
    kOnlineHeroes = 1408,
    kRoomChanged = 2203,
    kMemberChanged = 2204,
    kInvited = 2207,
    kKickedOut = 2212,
    kMonsters = 2214,
    kSync = 2217,
    kActivityEnded = 2220,
};

enum RoomChange { kOpened = 0, kClosed = 1, kCountChanged = 2 };
enum MemberChange { kJoined = 0, kLeft = 1 };
enum JoinRule { kAnyone = 0, kSameCamp = 1, kSameGuild = 2 };

// Answers for RES, where 0 means success. Two names share 2213: kNotOfGuild is returned on coming
// into a room, kNoFightsLeft on choosing an instance.
enum Refusal {
    kInvalid = 2,
    kNotEnoughMembers = 2201,
    kInRoomAlready = 2203,
    kInviteeAway = 2204,
    kInviteeInRoom = 2205,
    kLevelTooLow = 2208,
    kRoomFull = 2209,
    kRoomGone = 2210,
    kNotOfCamp = 2212,
    kNotOfGuild = 2213,
    kNoFightsLeft = 2213,
};

constexpr std::size_t kRoomSize = 4;
constexpr std::size_t kLeastToStart = 2;
constexpr int kLeftThePlayers = 1;  ///< The "type" of a presence push.

// The fight's map: a wave holds one screen, the next starts a screen further on.
constexpr int kScreenWidth = 800;
constexpr int kNearestSpawn = 420;
constexpr int kFarthestSpawn = 720;
constexpr int kLowest = 40;
constexpr int kHighest = 180;
// The full value applies along x and half of it, 55, along y; kStride is halved to 45 in the same
// way.
constexpr int kStrikingDistance = 110;
constexpr int kStride = 90;  ///< How far a monster walks in a second.
constexpr int kFirstMonsterId = 20001;

// What the relayed records carry.
constexpr int kDamage = 1000;
constexpr int kSpawn = 1019;
constexpr int kKill = 1020;

// A waiting group, which exists only until the fight starts or the host goes. The host is always
// among the members, so a listed room is never empty. createRoom fills the fields by position, so
// their order matters.
struct Room {
    int id = 0;
    int instance = 0;
    int host = 0;
    int rule = kAnyone;
    std::vector<int> members;
};

// The server's own copy of a monster, kept beside what the clients show. Life and position are
// tracked here because death and movement are decided on the server. A dead one stays in the map
// with dead set, so that late hits find it and are ignored.
struct FightingMonster {
    int id = 0;
    int wave = 0;  ///< From 1, as the client counts them when it asks for a wave.
    int life = 0;
    std::vector<int> skills;
    int x = 0;
    int y = 0;
    bool spawned = false;
    bool dead = false;
};

struct Fight {
    int instance = 0;
    std::map<int, FightingMonster> monsters;
    std::map<int, int> waveAsked;  ///< Member -> the wave that his client is ready for.
    int wavesSpawned = 0;
    std::map<int, std::pair<int, int>> places;  ///< Member -> where he was last seen.
    std::set<int> arrived;                      ///< Members whose client has come into the fight's map.
    std::set<int> awarded;
};

// All rooms and fights of one server, shared by the handlers below. A hero passes from a room to
// the relay when the fight starts. The keys of fights are the ids that relay.open gave out, so an
// entry has to go when the relay has no member left for it.
struct TeamState {
    std::map<int, Room> rooms;
    int lastRoom = 0;
    std::map<int, int> watching;  ///< Hero -> the instance whose room list his client shows.
    FightRelay relay{kSync};
    std::map<int, Fight> fights;
};

TeamState& team(Server& server) {
    return server.state<TeamState>();
}

const Json& instanceRow(World& world, int instance) {
    return world.row("SELECT * FROM tbl_PVEscenes_conf WHERE ID = ?", {instance});
}

int fightsPerDay(World& world, int instance) {
    const Json& row = world.row("SELECT FIGHTS FROM srv_team_fight WHERE ID = ?", {instance});
    return row.is_null() ? 0 : row.at("FIGHTS").get<int>();
}

int fightsLeft(World& world, const Hero& hero, int instance) {
    const auto used = hero.teamFights.find(instance);
    return std::max(fightsPerDay(world, instance) - (used == hero.teamFights.end() ? 0 : used->second), 0);
}

/// As the client shows it: each award cell once, with its first count.
Goods awardOf(World& world, int instance) {
    Goods goods;
    // The column holds objects separated by commas without the outer brackets, so these are added
    // to make it a JSON array.
    for (const Json& cell : Json::parse("[" + instanceRow(world, instance).at("AWARD").get<std::string>() + "]")) {
        goods.emplace(cell.at("ID").get<int>(), cell.at("NUM").get<int>());
    }
    return goods;
}

Room* roomOf(TeamState& state, int uid) {
    for (auto& [id, room] : state.rooms) {
        if (std::ranges::find(room.members, uid) != room.members.end()) return &room;
    }
    return nullptr;
}

Room* findRoom(TeamState& state, int id) {
    const auto found = state.rooms.find(id);
    return found == state.rooms.end() ? nullptr : &found->second;
}

Json roomEntry(Server& server, const Room& room) {
    const Hero* host = server.findAnyone(room.host);
    return {{"ID", room.id},
            {"RID", room.id},
            {"NAME", host ? host->name : ""},
            {"LIMIT", room.rule},
            {"NUM", room.members.size()}};
}

Json skillIdsOf(const Hero& hero) {
    Json ids = Json::array();
    for (const auto& [id, skill] : hero.skills) {
        if (skill.slot != Skill::kNoSlot) ids.push_back({{"ID", id}});
    }
    return ids;
}

int fightPowerOf(World& world, const Hero& hero) {
    return figuresOf(world, hero).at("ROLE").at("FORCE_POWER");
}

Json memberEntry(Server& server, int uid) {
    const Hero& hero = *server.findAnyone(uid);
    return {{"ID", hero.uid},        {"L", hero.level},   {"F", fightPowerOf(server.world, hero)},
            {"J", hero.occupation},  {"NAME", hero.name}, {"T", hero.title},
            {"SK", skillIdsOf(hero)}};
}

Json membersOf(Server& server, const Room& room) {
    Json members = Json::array();
    for (const int uid : room.members) members.push_back(memberEntry(server, uid));
    return members;
}

// Describes the room as it is at the time of the call, so a new count is announced after the
// members were altered, and a closing before the room is erased.
void tellWatchers(Server& server, const Room& room, RoomChange change) {
    const Json news{{"O", change}, {"L", roomEntry(server, room)}};
    for (const auto& [uid, instance] : team(server).watching) {
        if (Session* watcher = instance == room.instance ? server.player(uid) : nullptr) {
            watcher->push(kRoomChanged, news);
        }
    }
}

void tellMembers(Server& server, const Room& room, const Json& news, int except) {
    for (const int uid : room.members) {
        if (Session* member = uid == except ? nullptr : server.player(uid)) member->push(kMemberChanged, news);
    }
}

// Expects the newcomer to be in the room already, so that the watchers see the new count. He is
// left out of the members' news because join answers him with the whole list.
void announceJoining(Server& server, const Room& room, int uid) {
    Json news = memberEntry(server, uid);
    news["O"] = kJoined;
    tellMembers(server, room, news, uid);
    tellWatchers(server, room, kCountChanged);
}

/// A host who goes ends the room; a kicked member is told so.
void removeFromRoom(Server& server, Room& room, int uid, bool kicked = false) {
    TeamState& state = team(server);
    if (uid == room.host) {
        for (const int member : room.members) {
            if (Session* other = member == uid ? nullptr : server.player(member)) other->push(kKickedOut, {{"RES", 0}});
        }
        tellWatchers(server, room, kClosed);
        state.rooms.erase(room.id);
        return;
    }
    std::erase(room.members, uid);
    if (kicked) {
        if (Session* member = server.player(uid)) member->push(kKickedOut, {{"RES", 0}});
    }
    tellMembers(server, room, {{"O", kLeft}, {"ID", uid}}, 0);
    tellWatchers(server, room, kCountChanged);
}

void leaveAnyRoom(Session& session) {
    if (Room* room = roomOf(team(session.server), session.hero().uid))
        removeFromRoom(session.server, *room, session.hero().uid);
}

/// 0, or why he may not come in. One who switches leaves his room only once he may.
int admission(Session& session, const Room* room, const Room* leaving = nullptr) {
    TeamState& state = team(session.server);
    const Hero& hero = session.hero();
    if (!room) return kRoomGone;
    // Without a room to leave, the hero must be in none; with one, he must be in exactly that
    // room. Being in a fight is refused in the same way.
    if (roomOf(state, hero.uid) != leaving || state.relay.fightOf(hero.uid)) return kInRoomAlready;
    if (room->members.size() >= kRoomSize) return kRoomFull;
    if (instanceRow(session.world, room->instance).at("LEVEL_NUM").get<int>() > hero.level) return kLevelTooLow;
    const Hero* host = session.server.findAnyone(room->host);
    if (room->rule == kSameCamp && (!host || host->camp != hero.camp)) return kNotOfCamp;
    GuildBook& guilds = session.server.guilds.book;
    // Two heroes without a guild could compare as equal, so having one is asked for first.
    if (room->rule == kSameGuild &&
        (!guilds.guildOf(hero.uid) || guilds.guildOf(hero.uid) != guilds.guildOf(room->host)))
        return kNotOfGuild;
    return 0;
}

// roomKey is the name under which the reply carries the room's id: RID after entering, NID after
// switching.
Json join(Session& session, Room& room, const char* roomKey) {
    const int uid = session.hero().uid;
    room.members.push_back(uid);
    announceJoining(session.server, room, uid);
    return {{"RES", 0}, {roomKey, room.id}, {"ML", membersOf(session.server, room)}};
}

// ---- Choosing an instance, and its rooms.

Json instanceList(Session& session, const Json&) {
    Json list = Json::array();
    for (const Json& row : session.world.rows("SELECT ID FROM tbl_PVEscenes_conf ORDER BY ID")) {
        const int id = row.at("ID");
        list.push_back({{"id", id}, {"count", fightsLeft(session.world, session.hero(), id)}});
    }
    return {{"RES", 0}, {"L", list}};
}

Json chooseInstance(Session& session, const Json& request) {
    TeamState& state = team(session.server);
    const Hero& hero = session.hero();
    const int instance = request.at("IID");
    const Json& row = instanceRow(session.world, instance);
    if (row.is_null()) return {{"RES", kInvalid}};
    if (row.at("LEVEL_NUM").get<int>() > hero.level) return {{"RES", kLevelTooLow}};
    const int left = fightsLeft(session.world, hero, instance);
    if (left == 0) return {{"RES", kNoFightsLeft}};

    // Recorded only once nothing speaks against the instance. From here on tellWatchers sends this
    // client the changes to its rooms, until he chooses another instance, leaves the list or goes
    // into a fight.
    state.watching[hero.uid] = instance;
    Json rooms = Json::array();
    for (const auto& [id, room] : state.rooms) {
        if (room.instance == instance) rooms.push_back(roomEntry(session.server, room));
    }
    return {{"RES", 0}, {"C", left}, {"L", rooms}};
}

Json leaveInstance(Session& session, const Json&) {
    team(session.server).watching.erase(session.hero().uid);
    return kNoReply;
}

Json createRoom(Session& session, const Json& request) {
    TeamState& state = team(session.server);
    const int uid = session.hero().uid;
    const int instance = request.at("IID");
    const int rule = request.at("RL");
    if (roomOf(state, uid) || state.relay.fightOf(uid)) return {{"RES", kInRoomAlready}};
    if (instanceRow(session.world, instance).is_null() || rule < kAnyone || rule > kSameGuild)
        return {{"RES", kInvalid}};
    // Ids are counted up and not used again, so an id that a client still holds cannot lead to a
    // later room.
    const int id = ++state.lastRoom;
    Room& room = state.rooms[id] = {id, instance, uid, rule, {uid}};
    tellWatchers(session.server, room, kOpened);
    return {{"RES", 0}, {"RID", room.id}};
}

Json enterRoom(Session& session, const Json& request) {
    Room* room = findRoom(team(session.server), request.at("ID"));
    if (const int refusal = admission(session, room)) return {{"RES", refusal}};
    return join(session, *room, "RID");
}

Json switchRoom(Session& session, const Json& request) {
    TeamState& state = team(session.server);
    const int uid = session.hero().uid;
    Room* old = findRoom(state, request.at("OID"));
    Room* wanted = findRoom(state, request.at("NID"));
    // The hero must really be in the room he names as the old one, and a switch to the same room
    // is refused. An unknown new room passes this test and is answered by admission with
    // kRoomGone.
    if (!old || wanted == old || std::ranges::find(old->members, uid) == old->members.end()) {
        return {{"RES", kInvalid}};
    }
    if (const int refusal = admission(session, wanted, old)) return {{"RES", refusal}};
    // Admission is settled before he gives up his place. If he hosted the old room, removing him
    // ends it and sends its other members away, so old must not be used afterwards; the new room
    // is looked up again by its id.
    const int wantedId = wanted->id;
    removeFromRoom(session.server, *old, uid);
    return join(session, state.rooms.at(wantedId), "NID");
}

Json leaveRoom(Session& session, const Json& request) {
    Room* room = findRoom(team(session.server), request.at("ID"));
    const int uid = session.hero().uid;
    if (room && std::ranges::find(room->members, uid) != room->members.end())
        removeFromRoom(session.server, *room, uid);
    return kNoReply;
}

Json kick(Session& session, const Json& request) {
    Room* room = findRoom(team(session.server), request.at("RID"));
    const int member = request.at("ID");
    // Only the host may kick, and not himself, because removing the host would end the room for
    // all.
    if (!room || room->host != session.hero().uid || member == room->host ||
        std::ranges::find(room->members, member) == room->members.end()) {
        return {{"RES", kInvalid}};
    }
    removeFromRoom(session.server, *room, member, true);
    return {{"RES", 0}};
}

/// Friends are not kept yet, so these are the other heroes playing now.
Json onlineHeroes(Session& session, const Json&) {
    Json heroes = Json::array();
    for (const auto& [uid, player] : session.server.players) {
        if (uid == session.hero().uid) continue;
        const Hero& hero = player->hero();
        heroes.push_back(
            {{"UID", uid}, {"N", hero.name}, {"L", hero.level}, {"FV", fightPowerOf(session.world, hero)}});
    }
    return {{"RES", 0}, {"FL", heroes}};
}

Json invite(Session& session, const Json& request) {
    TeamState& state = team(session.server);
    Room* room = findRoom(state, request.at("RID"));
    const Hero& inviter = session.hero();
    if (!room || std::ranges::find(room->members, inviter.uid) == room->members.end()) return {{"RES", kInvalid}};
    const int invitee = request.at("ID");
    Session* guest = invitee == inviter.uid ? nullptr : session.server.player(invitee);
    if (!guest) return {{"RES", kInviteeAway}};
    if (roomOf(state, invitee) || state.relay.fightOf(invitee)) return {{"RES", kInviteeInRoom}};
    // Nothing is reserved for the guest: he comes in through enterRoom, where size, level and join
    // rule are tested at that time.
    guest->push(kInvited, {{"ID", inviter.uid}, {"NAME", inviter.name}, {"RID", room->id}, {"IID", room->instance}});
    return {{"RES", 0}};
}

// ---- The fight.

Json monsterList(World& world, int fight, int instance, Fight& state) {
    Json monsters = Json::array();
    const int level = instanceRow(world, instance).at("LEVEL_NUM");
    int id = kFirstMonsterId;
    for (const Json& wave : world.rows("SELECT * FROM srv_team_wave WHERE INSTANCE = ? ORDER BY WAVE", {instance})) {
        const int index = wave.at("WAVE");
        for (const int roleId : idList(wave.at("MONSTERS"))) {
            const Json& row = world.row("SELECT * FROM tbl_monster_conf WHERE ID = ?", {roleId});
            Json monster = monsterOf(world, row, level);
            FightingMonster& fighter = state.monsters[id] = {.id = id, .wave = index, .life = monster.at("LIFE")};
            Json skills = Json::array();
            for (const char* column : {"pugong", "juegong"}) {
                if (row.at(column).get<std::string>().empty()) continue;
                for (const int skill : idList(row.at(column))) {
                    fighter.skills.push_back(skill);
                    skills.push_back({{"ID", skill}, {"FAT", 1.0}});
                }
            }
            // X and Y stay 0 here, because the real place is drawn only when the wave spawns and
            // is sent with the spawn record.
            monster.update({{"ID", id},
                            {"INDEX", index},
                            {"RID", std::stoi(row.at("RID").get<std::string>())},
                            {"NAME", row.at("NAME")},
                            {"X", 0},
                            {"Y", 0},
                            {"SK", skills}});
            monsters.push_back(monster);
            ++id;
        }
    }
    return {{"UIID", fight}, {"ML", monsters}};
}

Json start(Session& session, const Json& request) {
    Server& server = session.server;
    TeamState& state = team(server);
    Room* room = findRoom(state, request.at("RID"));
    if (!room || room->host != session.hero().uid) return {{"RES", kInvalid}};
    if (room->members.size() < kLeastToStart) return {{"RES", kNotEnoughMembers}};
    // Everyone is checked before anything is changed, so a refused start costs no one a fight. The
    // loop further down relies on this when it uses server.player(uid) without a test.
    for (const int uid : room->members) {
        if (!server.player(uid) || fightsLeft(server.world, server.player(uid)->hero(), room->instance) == 0) {
            return {{"RES", kInvalid}};
        }
    }

    // A copy, because the room is erased next while its members and instance are still needed.
    const Room started = *room;
    tellWatchers(server, started, kClosed);
    state.rooms.erase(started.id);
    const int fight = state.relay.open(started.members);
    Fight& fought = state.fights[fight] = {.instance = started.instance};
    const Json monsters = monsterList(server.world, fight, started.instance, fought);
    for (const int uid : started.members) {
        Hero& hero = server.player(uid)->hero();
        ++hero.teamFights[started.instance];
        state.watching.erase(uid);
        // The host is the one who asked, so his monsters wait until the reply with RES 0 has gone
        // out; the others have no reply to wait for.
        if (uid == session.hero().uid)
            session.pushAfterReply(kMonsters, monsters);
        else
            server.player(uid)->push(kMonsters, monsters);
    }
    return {{"RES", 0}};
}

// The relay knows which fight a hero is in and gives 0 for none, in which case the result is null.
Fight* fightOf(Server& server, int uid) {
    TeamState& state = team(server);
    const auto found = state.fights.find(state.relay.fightOf(uid));
    return found == state.fights.end() ? nullptr : &found->second;
}

Json monsterRecord(const FightingMonster& monster, int code) {
    return {{"X", monster.x}, {"Y", monster.y}, {"ID", monster.id}, {"S", Json::array({{{"SK", code}}})}};
}

void pushToFight(Server& server, int uid, const Json& body) {
    TeamState& state = team(server);
    state.relay.pushToFight(server, state.relay.fightOf(uid), kSync, body);
}

/// Once every member's client is ready for it, since records sent to a client still loading are lost.
void spawnWhenReady(Server& server, int uid) {
    Fight& fight = *fightOf(server, uid);
    const int next = fight.wavesSpawned + 1;
    for (const int member : team(server).relay.membersOf(team(server).relay.fightOf(uid))) {
        // A member who has not asked yet is entered here with 0, which is below wave 1 and holds
        // the wave back.
        if (fight.waveAsked[member] < next) return;
    }
    fight.wavesSpawned = next;
    for (auto& [id, monster] : fight.monsters) {
        if (monster.wave != next) continue;
        monster.spawned = true;
        // Wave 2 lies one screen on: 800 plus 420 to 720 gives an x from 1220 to 1520.
        monster.x = (next - 1) * kScreenWidth + server.random(kNearestSpawn, kFarthestSpawn);
        monster.y = server.random(kLowest, kHighest);
        pushToFight(server, uid, monsterRecord(monster, kSpawn));
    }
}

Json startWave(Session& session, const Json& request) {
    const int uid = session.hero().uid;
    Fight* fight = fightOf(session.server, uid);
    if (!fight) return kNoReply;
    // A repeated or older request cannot lower what the client has already reported.
    fight->waveAsked[uid] = std::max(fight->waveAsked[uid], request.at("INDEX").get<int>());
    spawnWhenReady(session.server, uid);
    return kNoReply;
}

// The hits on a target are summed before death is tested: life 50 with two hits of 30 ends at -10
// and sends one kill. The dead flag keeps later hits from sending a second. Hits on a monster that
// has not spawned do nothing, and ids that belong to no monster are passed over.
void takeDamage(Server& server, int uid, Fight& fight, const Json& record) {
    for (const Json& target : record.value("T", Json::array())) {
        const auto found = fight.monsters.find(target.value("ID", 0));
        if (found == fight.monsters.end()) continue;
        FightingMonster& monster = found->second;
        for (const Json& hit : target.value("H", Json::array())) {
            if (hit.value("SK", 0) == kDamage && monster.spawned && !monster.dead) monster.life -= hit.value("C", 0);
        }
        if (monster.spawned && !monster.dead && monster.life <= 0) {
            monster.dead = true;
            pushToFight(server, uid, monsterRecord(monster, kKill));
        }
    }
}

Json sync(Session& session, const Json& request) {
    const int uid = session.hero().uid;
    Fight* fight = fightOf(session.server, uid);
    // A member speaks for his own hero only: a record in another's name, a monster's above all, is not passed on.
    if (!fight || request.value("ID", 0) != uid) return kNoReply;
    if (request.contains("X") && request.contains("Y")) fight->places[uid] = {request.at("X"), request.at("Y")};
    // Relayed before the damage is worked out, so that the hit goes out ahead of the kill it
    // causes.
    team(session.server).relay.relay(session.server, uid, request);
    takeDamage(session.server, uid, *fight, request);
    return kNoReply;
}

Json award(Session& session, const Json& request) {
    Hero& hero = session.hero();
    Fight* fight = fightOf(session.server, hero.uid);
    // The UIID must be that of the fight he is in now, as sent with the monsters, so a request
    // left over from an earlier fight is refused, and so is a second one for the same fight.
    if (!fight || request.at("UIID") != team(session.server).relay.fightOf(hero.uid) ||
        fight->awarded.contains(hero.uid)) {
        return {{"RES", kInvalid}};
    }
    fight->awarded.insert(hero.uid);
    const Goods goods = awardOf(session.world, fight->instance);
    grant(session.world, hero, goods);
    return {{"RES", 0}, {"AWARD", goodsList(goods)}};
}

// Does nothing for a hero who is in no fight, so leave can call it without asking. He is taken out
// of the relay first, and membersOf then gives only those who remain. With none left the fight is
// erased, and pointers to it must not be used after the call.
void leaveFight(Server& server, int uid) {
    TeamState& state = team(server);
    const int fight = state.relay.fightOf(uid);
    if (fight == 0) return;
    state.relay.remove(uid);
    const std::vector<int> others = state.relay.membersOf(fight);
    if (others.empty()) {
        state.fights.erase(fight);
        return;
    }
    state.relay.pushToFight(server, fight, kPresenceChanged, {{"type", kLeftThePlayers}, {"userinfo", {{"id", uid}}}});
    spawnWhenReady(server, others.front());  // he may have been the one they were waiting for
}

Json leaveBattle(Session& session, const Json&) {
    leaveFight(session.server, session.hero().uid);
    return kNoReply;
}

// ---- What the monsters do, once a second: walk up to a member, or strike at him.

Json monsterMove(Server& server, const Fight& fight, FightingMonster& monster) {
    std::vector<std::pair<int, int>> places;
    for (const auto& [uid, place] : fight.places) places.push_back(place);
    if (places.empty()) return nullptr;
    const auto [x, y] = server.anyOf(places);
    const int dx = x - monster.x;
    if (std::abs(dx) <= kStrikingDistance && std::abs(y - monster.y) <= kStrikingDistance / 2 &&
        !monster.skills.empty()) {
        return {{"ID", monster.id}, {"S", Json::array({{{"SK", server.anyOf(monster.skills)}}})}};
    }
    // Aims at a point 55 short of the target, at most 90 a step. From dx 300 it walks 90; from dx
    // 120 it walks 65 and stands 55 away, within reach. From dx 20 the result is -35, so it steps
    // back.
    monster.x += std::clamp(dx - (dx > 0 ? kStrikingDistance / 2 : -kStrikingDistance / 2), -kStride, kStride);
    monster.y += std::clamp(y - monster.y, -kStride / 2, kStride / 2);
    return {{"X", monster.x}, {"Y", monster.y}, {"ID", monster.id}};
}

void playMonsters(Server& server) {
    TeamState& state = team(server);
    for (auto& [id, fight] : state.fights) {
        const std::vector<int> members = state.relay.membersOf(id);
        for (auto& [monsterId, monster] : fight.monsters) {
            // Only the newest wave acts; monsters left from an earlier one get no more moves,
            // though they can still be hit.
            if (!monster.spawned || monster.dead || monster.wave != fight.wavesSpawned) continue;
            const Json move = monsterMove(server, fight, monster);
            if (!move.is_null()) state.relay.pushToFight(server, id, kSync, move);
        }
    }
}

/// Fights and rooms end with the day, and every hero's fights come back.
void endTheDay(Server& server) {
    if (!server.every(kSecondsPerDay)) return;
    TeamState& state = team(server);
    for (const auto& [id, fight] : state.fights) state.relay.pushToFight(server, id, kActivityEnded, {{"RES", 0}});
}

void tick(Server& server) {
    playMonsters(server);
    endTheDay(server);
}

void settle(Session& session) {
    Hero& hero = session.hero();
    Fight* fight = fightOf(session.server, hero.uid);
    if (!fight) return;
    // Starting a fight does not yet bring the client to its map, so a hero seen elsewhere is taken
    // to have left only if he was on the map before. Without arrived he could drop out at the
    // first settling after the start.
    if (session.view.scene == kTeamFightMap) {
        fight->arrived.insert(hero.uid);
    } else if (fight->arrived.contains(hero.uid)) {
        leaveFight(session.server, hero.uid);  // back in the city
    }
}

// Removes the hero from the state that would outlast his session: his room, which ends if he hosts
// it, the room list he watches, and his fight, whose remaining members may then get their next
// wave.
void leave(Session& session) {
    const int uid = session.hero().uid;
    leaveAnyRoom(session);
    team(session.server).watching.erase(uid);
    leaveFight(session.server, uid);
}

}  // namespace

bool isInTeamFight(Session& session) {
    return team(session.server).relay.fightOf(session.hero().uid) != 0;
}

Feature teamFeature() {
    return {.commands = {{kOnlineHeroes, onlineHeroes},
                         {2200, instanceList},
                         {2201, chooseInstance},
                         {2202, leaveInstance},
                         {2205, createRoom},
                         {2206, invite},
                         {2208, enterRoom},
                         {2209, switchRoom},
                         {2210, leaveRoom},
                         {2211, kick},
                         {2213, start},
                         {2215, startWave},
                         {kSync, sync},
                         {2218, award},
                         {2219, leaveBattle}},
            .settle = settle,
            .tick = tick,
            .leave = leave,
            .newDay = [](Hero& hero, Server&) { hero.teamFights.clear(); }};
}

}  // namespace sandbox
