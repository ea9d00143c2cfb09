/*
 * Carries everything that comes before a team fight: picking an instance, creating, entering and
 * switching rooms, and inviting or removing members. Each handler turns its reply into one value
 * and posts it on kTeamEvent, with a TeamEvent that tells the listener which type to expect.
 * Nothing is stored here, so listeners must keep the room and instance ids that later requests
 * need.
 */
#include "net/commands/TeamRoomCommands.h"

#include "model/team/CurPveInstInfo.h"
#include "net/Command.h"
#include "net/commands/AwardReaders.h"
#include "net/commands/FighterReaders.h"

namespace oblin {
namespace {

// 2203, 2204, 2207 and 2212 are never sent from here; they are only registered as pushes.
enum Command {
    kOnlineFriends = 1408,
    kInstanceList = 2200,
    kChooseInstance = 2201,
    kLeaveInstance = 2202,
    kRoomChanged = 2203,
    kMemberChanged = 2204,
    kCreateRoom = 2205,
    kInvite = 2206,
    kInvited = 2207,
    kEnterRoom = 2208,
    kSwitchRoom = 2209,
    kLeaveRoom = 2210,
    kKick = 2211,
    kKickedOut = 2212,
};

// The caller picks how the numbers are read: Strict for the entries of a room list, Overwriting
// for the single room of a change push. The name is read the same way in both cases.
PVEteamInfo readRoom(const Fields& fields, Reading reading) {
    PVEteamInfo room{.hostName = fields.getStringField("NAME")};
    readNumbers<int>(fields, reading,
                     {{"ID", room.id}, {"RID", room.roomId}, {"LIMIT", room.joinRule}, {"NUM", room.memberCount}});
    return room;
}

// Serves both the ML entries of a room and the member push, which holds one member.
PVEteamMembersInfo readMember(const Fields& fields, Reading reading) {
    PVEteamMembersInfo member{.name = fields.getStringField("NAME"), .skillIds = readSkillIds(fields)};
    readNumbers<int>(fields, reading,
                     {{"ID", member.id},
                      {"L", member.level},
                      {"F", member.fightPower},
                      {"J", member.occupation},
                      {"T", member.title}});
    return member;
}

PVEonlineFriend readFriend(const Fields& entry) {
    // The values are matched by position, so their order has to follow that of PVEonlineFriend.
    return {entry.strictInt("UID"), entry.getStringField("N"), entry.strictInt("L"), entry.strictInt("FV")};
}

// Entering and switching are answered in one shape but name the room under different keys, RID and
// NID, hence the parameter. The fallback of -1 keeps an absent result apart from a code of 0.
PVEallTeamMembersInfo readMembers(const Reply& reply, std::string_view roomKey) {
    const auto read = [](const Fields& member) { return readMember(member, Reading::Strict); };
    return {intOr(reply, "RES", -1), intOr(reply, roomKey, 0), readList(reply, "ML", read)};
}

}  // namespace

void TeamRoomCommands::postGetInstanceList() {
    postProtocol(kInstanceList, {}, onGetInstanceList);
}

void TeamRoomCommands::onGetInstanceList(const Reply& reply) {
    const PVEinstanceListInfo list{intOr(reply, "RES", -1), countsOf(readGoods(reply, "L"))};
    post(kTeamEvent, {TeamEvent::InstanceList, list});
}

void TeamRoomCommands::postChooseIns(int functionId) {
    postProtocol(kChooseInstance, {{"IID", functionId}}, onChooseIns);
}

void TeamRoomCommands::onChooseIns(const Reply& reply) {
    const auto read = [](const Fields& room) { return readRoom(room, Reading::Strict); };
    const PVE_AllTeamInfo info{intOr(reply, "RES", -1), intOr(reply, "C", 0), readList(reply, "L", read)};
    post(kTeamEvent, {TeamEvent::InstanceChosen, info});
}

void TeamRoomCommands::postLeaveIns() {
    postProtocol(kLeaveInstance);
}

void TeamRoomCommands::postCreateNewRoom(int functionId, int joinRule) {
    postProtocol(kCreateRoom, {{"IID", functionId}, {"RL", joinRule}}, onCreateNewRoom);
}

void TeamRoomCommands::onCreateNewRoom(const Reply& reply) {
    const PVEcreateRoomInfo room{reply.getIntField("RES"), reply.getIntField("RID")};
    // The fields are read before anyone knows whether the reply was readable; ifReadable then
    // decides whether the room goes out as data.
    postData(kTeamEvent, TeamEvent::RoomCreated, ifReadable(reply, room));
}

void TeamRoomCommands::postGoIntoRoom(int roomId) {
    postProtocol(kEnterRoom, {{"ID", roomId}}, onGoIntoRoom);
}

void TeamRoomCommands::onGoIntoRoom(const Reply& reply) {
    post(kTeamEvent, {TeamEvent::RoomEntered, readMembers(reply, "RID")});
}

void TeamRoomCommands::postSwitchRoom(int oldRoomId, int newRoomId) {
    // Both ids travel in one request, so a switch is not put together from a leave and an enter.
    postProtocol(kSwitchRoom, {{"OID", oldRoomId}, {"NID", newRoomId}}, onSwitchRoom);
}

void TeamRoomCommands::onSwitchRoom(const Reply& reply) {
    PVEallTeamMembersInfo room = readMembers(reply, "NID");
    // readMember has already looked for a title, so whatever it left there is replaced before
    // listeners see the room.
    for (PVEteamMembersInfo& member : room.members) member.title = 0;  // this reply does not tell them
    post(kTeamEvent, {TeamEvent::RoomSwitched, room});
}

void TeamRoomCommands::postLeaveRoom(int roomId) {
    // No handler is given, so no event follows and the caller has to forget the room by itself.
    postProtocol(kLeaveRoom, {{"ID", roomId}});
}

void TeamRoomCommands::postGetOnlineFriends() {
    postProtocol(kOnlineFriends, {}, onGetOnlineFriends);
}

void TeamRoomCommands::onGetOnlineFriends(const Reply& reply) {
    const PVEonlineFriendsListInfo list{intOr(reply, "RES", -1), readList(reply, "FL", readFriend)};
    post(kTeamEvent, {TeamEvent::OnlineFriends, list});
}

void TeamRoomCommands::postInviteIntoRoom(int friendId, int roomId, int functionId) {
    postProtocol(kInvite, {{"ID", friendId}, {"RID", roomId}, {"IID", functionId}}, onInviteIntoRoom);
}

void TeamRoomCommands::onInviteIntoRoom(const Reply& reply) {
    // Only the result code is passed on, so a listener that wants to name the friend must remember
    // whom it invited.
    post(kTeamEvent, {TeamEvent::InviteAnswered, reply.getIntField("RES")});
}

void TeamRoomCommands::postKickout(int memberId, int roomId) {
    postProtocol(kKick, {{"ID", memberId}, {"RID", roomId}}, onKickout);
}

void TeamRoomCommands::onKickout(const Reply& reply) {
    post(kTeamEvent, {TeamEvent::KickAnswered, reply.getIntField("RES")});
}

void TeamRoomCommands::postUpdateRoomList() {
    registerPush(kRoomChanged, onUpdateRoomList);
}

void TeamRoomCommands::onUpdateRoomList(const Reply& reply) {
    // Without O the change is the number -1, and the cast does not check that a number is a named
    // RoomChange, so listeners must be ready for other values. The room itself is nested under L.
    const PVEupdateTeamInfo change{static_cast<RoomChange>(intOr(reply, "O", -1)),
                                   readRoom(reply.at("L"), Reading::Overwriting)};
    post(kTeamEvent, {TeamEvent::RoomChanged, change});
}

void TeamRoomCommands::postUpdateRoomInfo() {
    registerPush(kMemberChanged, onUpdateRoomInfo);
}

void TeamRoomCommands::onUpdateRoomInfo(const Reply& reply) {
    // A member's fields lie beside O at the top level, so the reply itself is handed to
    // readMember.
    const PVEupdateMemberInfo change{static_cast<MemberChange>(intOr(reply, "O", -1)),
                                     readMember(reply, Reading::Overwriting)};
    post(kTeamEvent, {TeamEvent::MemberChanged, change});
}

void TeamRoomCommands::postBeInvited() {
    registerPush(kInvited, onBeInvited);
}

void TeamRoomCommands::onBeInvited(const Reply& reply) {
    // Without this an unreadable push would still be announced as an invitation, with no usable
    // room to enter.
    if (!reply.readable()) return;
    const PVEinvitation invitation{reply.getIntField("ID"), reply.getStringField("NAME"), reply.getIntField("RID"),
                                   reply.getIntField("IID")};
    post(kTeamEvent, {TeamEvent::Invited, invitation});
}

void TeamRoomCommands::postBeKickouted() {
    registerPush(kKickedOut, onBeKickouted);
}

// The arrival is the whole message: nothing is read from the push, and 0 only fills the payload.
void TeamRoomCommands::onBeKickouted(const Reply&) {
    post(kTeamEvent, {TeamEvent::KickedOut, 0});
}

}  // namespace oblin
