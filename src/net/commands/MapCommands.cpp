/*
 * Sends the player's map switches, moves and world info requests, and keeps the other players in
 * CPlayersInfo in step with what the server replies or pushes. A granted switch rebuilds that
 * list; after it, pushed broadcasts add, remove or change single players and pushed moves shift
 * them. The handlers write the shared models before they post a topic, so listeners read current
 * data. The last move also stays in CPlayersInfo, from where FactionFightingInsertSpecialMen sorts
 * its player into the guild war's sets.
 */
#include "net/commands/MapCommands.h"

#include <utility>

#include "model/city/CPlayersInfo.h"
#include "model/city/CWorldList.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/Command.h"

namespace oblin {
namespace {

enum Command { kSwitchMap = 6, kBroadcast = 8, kMove = 9, kWorldInfo = 10 };
enum BroadcastType { kArrival = 0, kDeparture = 1, kPetChange = 2 };
enum WarState { kGhost = 1, kFighting = 2, kGhostEnded = 3, kFightOver = 4, kOutOfWar = 5 };

CPlayersInfo& others() {
    return *CPlayersInfo::getInstance();
}

CPlayerInfo* findOther(int uid) {
    // The pointer leads into the map itself, so a write through it changes the stored player; it
    // must not be kept past that player's erase.
    const auto found = others().players.find(uid);
    return found == others().players.end() ? nullptr : &found->second;
}

CPlayerInfo readOther(const Fields& fields) {
    return {.camp = fields.getIntField("zy"),
            .vipLevel = fields.getIntField("vip"),
            .riding = fields.getBoolField("ride"),
            .level = fields.getIntField("lv"),
            .name = fields.getStringField("na"),
            .state = fields.getIntField("sta"),
            .sex = fields.getIntField("sex"),
            .x = fields.getIntField("x"),
            .y = fields.getIntField("y"),
            .occupation = fields.getIntField("occu"),
            .titleId = fields.getIntField("t"),
            .pet = fields.getIntField("pet")};
}

Outcome applyBroadcast(int type, const Fields& user) {
    // An unknown type is turned away before lastUid is touched; past this check the id is recorded
    // even when the player is not in the map.
    if (type < kArrival || type > kPetChange) return kNoPayload;
    const int uid = others().lastUid = user.getIntField("id");
    switch (type) {
        // try_emplace keeps an existing entry, so a second arrival of the same id does not
        // overwrite the known position or pet.
        case kArrival: others().players.try_emplace(uid, readOther(user)); return kPlayerArrived;
        case kDeparture: others().players.erase(uid); return kPlayerLeft;
        default:
            if (CPlayerInfo* other = findOther(uid)) other->pet = user.getIntField("pet", 0);
            return kPlayerChangedPet;
    }
}

}  // namespace

void MapCommands::postMapSwitch(int mapId, ReplyHandler handler) {
    postProtocol(kSwitchMap, {{"to", mapId}}, std::move(handler));
}

void MapCommands::postSwitchCJProtocol() {
    postMapSwitch(player().currentMapId, onSwitchCJCompleted);
}

void MapCommands::postEnterMap(int mapId) {
    CPersonalInfo& me = player();
    // With current 3 and previous 1, a call for 5 sets 5 and 3 at once, before the server has
    // answered. The lambda holds 3 and 1 by value and puts them back on a "res" other than 0,
    // ahead of the notification.
    const int from = std::exchange(me.currentMapId, mapId);
    const int before = std::exchange(me.previousMapId, from);
    postMapSwitch(mapId, [from, before](const Reply& reply) {
        if (reply.getIntField("res") != 0) {
            player().currentMapId = from;
            player().previousMapId = before;
        }
        onSwitchCJCompleted(reply);
    });
}

void MapCommands::onSwitchCJCompleted(const Reply& reply) {
    postState(kMapSwitchAnswered, readMapSwitch(reply));
}

Outcome MapCommands::readMapSwitch(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 17}, {2, kUnknownFailure}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply, "res");
    // On a refusal the players of the map that the player is still on stay listed.
    if (outcome.ok()) getUsersInfo(reply);
    return outcome;
}

void MapCommands::getUsersInfo(const Reply& reply) {
    others().refresh();
    for (const Fields& user : reply.getArrayField("usrs")) {
        const int uid = user.getIntField("id");
        // Skips the player's own entry; for an id listed twice the first entry stays.
        if (uid != player().uid) others().players.try_emplace(uid, readOther(user));
    }
}

void MapCommands::postMovePosProtocol() {
    const CPersonalInfo& me = player();
    postProtocol(kMove, {{"tx", static_cast<int>(me.moveTarget.x)},
                         {"ty", static_cast<int>(me.moveTarget.y)},
                         {"sta", me.moveState},
                         {"ig", me.moveFlag}});
}

void MapCommands::postPushPosProtocol() {
    registerPush(kMove, onPushPosResp);
}

void MapCommands::onPushPosResp(const Reply& reply) {
    if (!reply.readable()) return post(kPlayerMoved);
    const int uid = reply.getIntField("userid");
    CPlayerInfo* other = findOther(uid);
    // A move of someone not in the map is dropped without a notification, and the record of the
    // last move stays as it was.
    if (!other) return;

    other->x = reply.getIntField("tx");
    other->y = reply.getIntField("ty");
    const int state = reply.getIntField("sta");
    // A move that names no state must not end a ghost's or a fighter's.
    if (state != 0 && state != kMissingInt && CurFacFightingInfo::getInstance()->inWar) other->state = state;

    others().lastUid = uid;
    others().lastPosition = {static_cast<float>(other->x), static_cast<float>(other->y)};
    // The raw value, even when it was not copied to the player: outside a war a 3 leaves
    // other->state alone but still lands here.
    others().lastState = state;
    others().lastFlag = reply.getIntField("ig");
    postState(kPlayerMoved, 0);
}

void MapCommands::postPushBroadcastPotocol() {
    registerPush(kBroadcast, onPushBroadcastResp);
}

void MapCommands::onPushBroadcastResp(const Reply& reply) {
    postState(kPlayersChanged, applyBroadcast(reply.getIntField("type"), reply.at("userinfo")));
}

void MapCommands::postGetWorldInfo() {
    postProtocol(kWorldInfo, {}, onGetWorldinfoCompleted);
}

void MapCommands::onGetWorldinfoCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 3}, {2, kUnknownFailure}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply, "res");
    if (outcome.ok()) {
        CWorldList& world = *CWorldList::getInstance();
        // Reached only on success, so a failed request keeps the cities known so far.
        world.refresh();
        for (const Fields& entry : reply.getArrayField("worldinfo")) {
            CWorldList::City city;
            entry.take("show", city.shown);
            world.cities.try_emplace(entry.strictInt("cid"), city);
        }
    }
    postState(kWorldInfoAnswered, outcome);
}

void MapCommands::FactionFightingInsertSpecialMen() {
    CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
    if (!war.activityEnded) return;
    // Works on the pair that onPushPosResp left, so it belongs directly after a move: a broadcast
    // in between replaces lastUid but not lastState. Player 7 moving with state 2 enters fighting;
    // with a later 4 he leaves it and enters fightOver.
    const int uid = others().lastUid;
    switch (others().lastState) {
        case kGhost: war.ghosts.insert(uid); break;
        case kFighting: war.fighting.insert(uid); break;
        case kGhostEnded: war.ghosts.erase(uid); break;
        case kFightOver:
            war.fighting.erase(uid);
            war.fightOver.insert(uid);
            break;
        case kOutOfWar: war.outOfWar.insert(uid); break;
        default: break;
    }
}

}  // namespace oblin
