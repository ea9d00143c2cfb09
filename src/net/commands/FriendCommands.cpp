/*
 * Sends the friend requests and passes the answers on, keeping the friends and the recommended
 * players in the Friends singleton. Answers and pushes for adding a friend run through the same
 * handlers, which tell them apart by "TYPE": what another player started goes out as a game
 * notice, while the answer to the player's own request goes to the friend screens. Looking up a
 * single player fills a struct for the attribute screen and stores nothing.
 */
#include "net/commands/FriendCommands.h"

#include "core/ResourceManager.h"
#include "model/city/CityTopics.h"
#include "model/friends/Friends.h"
#include "model/player/PlayerTopics.h"
#include "net/Command.h"
#include "net/commands/Readers.h"
#include "net/commands/UserInfoReader.h"

namespace oblin {
namespace {

enum Command {
    kOtherPlayer = 15,
    kAdd = 1400,
    kList = 1401,
    kDelete = 1402,
    kRecommended = 1403,
    kAskRecommended = 1404
};
// Tells the server which field of an add request to go by, the uid or the name.
enum AddBy { kByUid = 1, kByName = 2 };

constexpr int kFriendListType = 1;
constexpr int kCampCount = 3;

// Both fields are sent in either case: a request by name carries the uid -1, and one by uid an
// empty name.
Body addRequest(int uid, std::string_view name, int addBy) {
    return {{"UID", uid}, {"NAME", name}, {"TYPE", addBy}, {"LIST_TYPE", kFriendListType}};
}

/// What the rows of both lists share; each has its own key for the occupation.
FriendInfo readRow(const Fields& fields, std::string_view occupationKey) {
    FriendInfo row;
    fields.take("UID", row.uid);
    fields.take("NAME", row.name);
    fields.take("LEVEL", row.level);
    fields.take(occupationKey, row.occupation);
    return row;
}

FriendInfo readFriend(const Fields& fields) {
    FriendInfo row = readRow(fields, "OCCUPATION");
    fields.take("PARTY_NAME", row.guildName);
    // A friend without an "ONLINE" field counts as online, since the fallback is 1.
    row.online = fields.strictInt("ONLINE", 1) == 1;
    return row;
}

FriendInfo readRecommended(const Fields& fields) {
    FriendInfo row = readRow(fields, "OCC");
    const int camp = fields.strictInt("CMP_ID");
    // The guild's field holds the camp's name here. Camp 2 looks up CAMPSELECT_NAME_2; a number
    // outside 1 to 3 has no text, so the field stays at its default.
    if (camp >= 1 && camp <= kCampCount) row.guildName = text("CAMPSELECT_NAME_" + std::to_string(camp));
    return row;
}

// Not built on readRow because this message uses keys of its own, "OCCU" and "OL", and is flat:
// the player's fields stand beside the result.
Friend_Add readAdded(const Reply& reply) {
    return {.result = reply.getIntField("RES"),
            .type = reply.getIntField("TYPE"),
            .info = {.uid = reply.getIntField("UID"),
                     .name = reply.getStringField("NAME"),
                     .level = reply.getIntField("LEVEL"),
                     .occupation = reply.getIntField("OCCU"),
                     .guildName = reply.getStringField("PARTY_NAME"),
                     .online = reply.getIntField("OL") != 0}};
}

// For the player's own request only the results 0, 2 and 5 have a tip; any other result passes
// silently. For another player's request only 0 shows one, with that player's name in front.
void showTipFor(const Friend_Add& added) {
    static constexpr std::pair<int, std::string_view> kOwnRequestTips[] = {
        {0, "FRIEND_SUCCESS_ADD"}, {2, "FRIEND_ERROR_ADD_2"}, {5, "FRIEND_ERROR_ADD_5"}};
    NetworkDelegate& screens = NetworkDelegate::current();
    for (const auto& [result, key] : kOwnRequestTips) {
        if (added.type == kOwnFriendRequest && added.result == result) screens.showTip(text(key));
    }
    if (added.type == kOthersFriendRequest && added.result == 0) {
        screens.showTip(added.info.name + " " + text("FRIEND_ERROR_ADD_0_PUSH"));
    }
}

}  // namespace

void FriendCommands::postGetFrindsList() {
    postProtocol(kList, {}, onGetFriendsList);
}

void FriendCommands::onGetFriendsList(const Reply& reply) {
    const int result = intOr(reply, "RES", -1);
    // Only result 0 replaces the stored friends; after a failure the old list stays, and the event
    // still reports the result.
    if (result == 0) Friends::getInstance()->friends = readMap(reply, "FRIENDS.LIST", &FriendInfo::uid, readFriend);
    post(kFriendEvent, {FriendEvent::List, result});
}

void FriendCommands::postDeleteFriend(int uid) {
    postProtocol(kDelete, {{"UID", uid}, {"LIST_TYPE", kFriendListType}}, onDeleteFriend);
}

// Passes on which uid was deleted; the stored list is not changed here.
void FriendCommands::onDeleteFriend(const Reply& reply) {
    const Friend_Delete deleted{reply.getIntField("RES"), reply.getIntField("UID")};
    postData(kFriendEvent, FriendEvent::Deleted, ifReadable(reply, deleted));
}

void FriendCommands::postAddFriend(int uid) {
    postProtocol(kAdd, addRequest(uid, "", kByUid), onAddFriend);
}

void FriendCommands::postAddFriend(const std::string& name) {
    postProtocol(kAdd, addRequest(-1, name, kByName), onAddFriend);
}

// Uses the same handler as the requests, so additions by other players also arrive in onAddFriend.
void FriendCommands::setReceiveAddFriend() {
    registerPush(kAdd, onAddFriend);
}

void FriendCommands::onAddFriend(const Reply& reply) {
    const Friend_Add added = readAdded(reply);
    showTipFor(added);
    // Returns early so that an addition by someone else is not reported as the answer to a request
    // of the player's own.
    if (added.type == kOthersFriendRequest) return post(kGameNotice, {GameNotice::FriendAdded, added});
    postData(kFriendEvent, FriendEvent::Added, ifReadable(reply, added));
    // Posted on both topics because an add request can concern the friend list as well as the
    // recommendations.
    postData(kRecommendEvent, RecommendEvent::Added, ifReadable(reply, added));
}

void FriendCommands::postGetRecommendFriends() {
    postProtocol(kRecommended, {}, onGetRecommendFriends);
}

void FriendCommands::onGetRecommendFriends(const Reply& reply) {
    if (reply.readable()) {
        Friends::getInstance()->recommended = readMap(reply, "RECOMMENDLIST", &FriendInfo::uid, readRecommended);
    }
    // No result is read from this reply, so the event's code is made from its readability: 0 if
    // the list was replaced, -1 if the old one still stands.
    post(kRecommendEvent, {RecommendEvent::List, reply.readable() ? 0 : -1});
}

void FriendCommands::postAddRecommendFriends(const std::set<int>& uids) {
    // Wraps each uid in a body of its own: the set {3, 7} is sent as two elements, with "UID" 3
    // and "UID" 7. The set rules out asking the same player twice.
    const std::vector<Body> requests = listOf(uids, [](int uid) { return Body{{"UID", uid}}; });
    postProtocol(kAskRecommended, {{"LIST_TYPE", kFriendListType}, {"REQUESTLIST", requests}}, onAddRecommendFriends);
}

void FriendCommands::setReceiveAddRecommendFriend() {
    registerPush(kAskRecommended, onAddRecommendFriends);
}

// Splits by type just as onAddFriend does, but the own answer goes to the recommendations alone.
void FriendCommands::onAddRecommendFriends(const Reply& reply) {
    const Friend_RecommendAdd request{.result = reply.getIntField("RES"),
                                      .type = reply.getIntField("TYPE"),
                                      .name = reply.getStringField("NAME"),
                                      .uid = reply.getIntField("UID")};
    if (request.type == kOthersFriendRequest) return post(kGameNotice, {GameNotice::FriendRequested, request});
    postData(kRecommendEvent, RecommendEvent::Requested, ifReadable(reply, request));
}

void FriendCommands::postGetFriendInfo(int uid) {
    postProtocol(kOtherPlayer, {{"UID", uid}}, onGetFriendInfo);
}

void FriendCommands::onGetFriendInfo(const Reply& reply) {
    if (!reply.readable()) return;
    Friend_PersonInfo other{reply.getIntField("RES")};
    // "UINFO" is read only on result 0. Other results are still posted, with the person left at
    // its defaults, so listeners have to check the result first.
    if (other.result == 0) {
        readUserInfo(reply.at("UINFO"), other.person);
        readStanding(reply.at("UINFO"), other.person);
    }
    post(kAttributeScreenEvent, {AttributeScreenEvent::OtherPlayer, other});
}

}  // namespace oblin
