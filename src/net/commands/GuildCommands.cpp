/*
 * Carries the guild requests and turns their answers into kFactionEvent notifications. A post
 * method sends its command with a handler; the handler builds a record from the reply and hands it
 * to postAnswer, which tags it with the matching FactionEvent. No guild data is kept here, so
 * receivers work from the record alone. The readers at the top are shared between answers that
 * describe the same thing under slightly different keys. One handler belongs to a push and runs
 * only after it has been registered.
 */
#include "net/commands/GuildCommands.h"

#include <algorithm>

#include "base/Log.h"
#include "core/ResourceManager.h"
#include "net/Command.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

enum Command {
    kMyRole = 1100,
    kList = 1102,
    kSearch = 1103,
    kCreate = 1104,
    kApply = 1105,
    kDetail = 1106,
    kTransfer = 1108,
    kQuit = 1109,
    kRemoveMember = 1111,
    kSetNotice = 1112,
    kAudit = 1113,
    kChangeRole = 1116,
    kDonateInfo = 1118,
    kDonate = 1119,
    kImpeach = 1120,
    kJoinedOrKicked = 1127,
};

// Sends the event for every answer and lets ifReadable settle what goes with it. The record is an
// argument, so it has already been built by then: the readers below also run on replies that turn
// out to be unreadable.
template <class Record>
void postAnswer(const Reply& reply, FactionEvent event, const Record& record) {
    postData(kFactionEvent, event, ifReadable(reply, record));
}

int resultOf(const Reply& reply) {
    return reply.getIntField("RES");
}

// Whole hours, rounded down but not below atLeast, followed by the unit. 7199 seconds give 1; 1800
// seconds give 1 when atLeast is 1, and 0 when it is 0.
std::string hoursText(int seconds, int atLeast, std::string_view unitKey) {
    static constexpr int kSecondsPerHour = 3600;
    return std::to_string(std::max(seconds / kSecondsPerHour, atLeast)) + text(unitKey);
}

/// What list, search and detail all tell of a guild. They differ in the key of its id.
FactionSimpleInfo readHead(const Fields& fields, Reading reading, std::string_view idKey) {
    FactionSimpleInfo guild{.name = fields.getStringField("NAME")};
    // Each key is paired with the field it fills, so the guild has to exist before the numbers are
    // read. The id key is a parameter because the detail answer uses FAID where list and search
    // use FA_ID.
    readNumbers<int>(fields, reading,
                     {{idKey, guild.id},
                      {"INX", guild.index},
                      {"LV", guild.level},
                      {"NUM", guild.memberCount},
                      {"TNUM", guild.memberLimit}});
    return guild;
}

// Extends the head with what list and search have in common. The camp arrives as CA_ID in a list
// and as CPID in a search, hence the key parameter.
FactionSimpleInfo readGuild(const Fields& fields, Reading reading, std::string_view campKey) {
    FactionSimpleInfo guild = readHead(fields, reading, "FA_ID");
    // The flag is read through an int because readNumbers<int> fills int fields; afterwards only
    // the value 1 counts as applied.
    int applied = 0;
    readNumbers<int>(fields, reading, {{campKey, guild.campId}, {"ALY", applied}});
    guild.leaderName = fields.getStringField("LDER");
    guild.applied = applied == 1;
    return guild;
}

FactionMember readMember(const Fields& fields) {
    FactionMember member{.uid = fields.strictInt("UID", -1),
                         .name = fields.getStringField("NAME"),
                         .role = static_cast<FactionRole>(fields.strictInt("POS")),
                         .level = fields.strictInt("LV"),
                         .contribution = fields.strictInt("TGRY")};
    // OFFL is the time away in seconds, and a negative value means the member is online now. With
    // 7200 the text says 2 hours, with 0 the member is already offline and the text says 1. If the
    // key cannot be taken, online and lastSeen keep their defaults.
    if (int secondsAway = 0; fields.take("OFFL", secondsAway)) {
        member.online = secondsAway < 0;
        member.lastSeen =
            member.online ? text("FACTION_MEMBER_ONLINE") : hoursText(secondsAway, 1, "FACTION_MEMBER_HOUR");
    }
    return member;
}

// Unlike a member's absence, the time of an application may show as 0 hours: a CTIME of 1800 does.
FactionApplicant readApplicant(const Fields& fields) {
    return {fields.strictInt("UID", -1), fields.getStringField("NAME"), fields.strictInt("LV"),
            hoursText(fields.strictInt("CTIME"), 0, "FACTION_APPLICANT_HOUR")};
}

MemberDonate readDonor(const Fields& fields) {
    return {fields.strictInt("UID", -1), fields.getStringField("NAME"), fields.strictInt("DEVOTE")};
}

}  // namespace

void GuildCommands::postFactionGetMyRole() {
    postProtocol(kMyRole, {}, onFactionGetMyRole);
}

void GuildCommands::onFactionGetMyRole(const Reply& reply) {
    postAnswer(reply, FactionEvent::MyRole, static_cast<FactionRole>(reply.getIntField("POS")));
}

void GuildCommands::postFactionGetList(int firstRow) {
    postProtocol(kList, {{"ROW", firstRow}}, onFactionGetList);
}

void GuildCommands::onFactionGetList(const Reply& reply) {
    // The map is keyed by the guild's index (INX), not by its id, so look guilds up by their place
    // in the list.
    const FactionList list = readMap(reply, "FA_LS", &FactionSimpleInfo::index,
                                     [](const Fields& guild) { return readGuild(guild, Reading::Strict, "CA_ID"); });
    postAnswer(reply, FactionEvent::List, list);
}

void GuildCommands::postFactionSearch(std::string_view name, int factionId) {
    // Both keys go out with every search, so a search by name still has to pass the id that marks
    // it as one.
    postProtocol(kSearch, {{"NAME", name}, {"FA_ID", factionId}}, onFactionSearch);
}

void GuildCommands::onFactionSearch(const Reply& reply) {
    // The result code itself is not passed on. Any result but 0 gives a default record, which is
    // how the receiver learns that nothing was found.
    postAnswer(reply, FactionEvent::Found,
               resultOf(reply) == 0 ? readGuild(reply, Reading::Overwriting, "CPID") : FactionSimpleInfo{});
}

void GuildCommands::postFactionCreate(std::string_view name) {
    postProtocol(kCreate, {{"NAME", name}}, onFactionCreate);
}

void GuildCommands::onFactionCreate(const Reply& reply) {
    postAnswer(reply, FactionEvent::Created, resultOf(reply));
}

void GuildCommands::postFactionApplyJoin(int factionId) {
    postProtocol(kApply, {{"FA_ID", factionId}}, onFactionApplyJoin);
}

void GuildCommands::onFactionApplyJoin(const Reply& reply) {
    // The guild's id travels with the result so that the receiver can tell which application was
    // answered.
    postAnswer(reply, FactionEvent::Applied, Faction_ApplyJoin{resultOf(reply), reply.getIntField("FA_ID")});
}

void GuildCommands::postFactionGetDetail() {
    postProtocol(kDetail, {}, onFactionGetDetail);
}

void GuildCommands::onFactionGetDetail(const Reply& reply) {
    // The values are given by position and must follow the order of the fields in FactionDetail.
    // Applicants are keyed by uid, while members are delivered as rows.
    const FactionDetail detail{readHead(reply, Reading::Overwriting, "FAID"),
                               reply.getIntField("WE"),
                               reply.getIntField("EXP"),
                               reply.getIntField("UE"),
                               reply.getStringField("NIC"),
                               readMap(reply, "REQLS", &FactionApplicant::uid, readApplicant),
                               readRows(reply, "MEMLS", readMember)};
    postAnswer(reply, FactionEvent::Detail, detail);
}

void GuildCommands::postFactionQuit() {
    postProtocol(kQuit, {}, onFactionQuit);
}

void GuildCommands::onFactionQuit(const Reply& reply) {
    postAnswer(reply, FactionEvent::Quit, resultOf(reply));
}

void GuildCommands::postFactionGetDonateInfo() {
    postProtocol(kDonateInfo, {}, onGetDonateInfo);
}

void GuildCommands::onGetDonateInfo(const Reply& reply) {
    // Negative numbers become 0, so a -1 in the reply never reaches the receiver as a rate, a
    // limit or a credit.
    const auto amount = [&reply](std::string_view key) { return std::max(reply.getIntField(key), 0); };
    const FactionDonate info{.coinRate = amount("CO_RT"),
                             .yuanbaoRate = amount("YB_RT"),
                             .credit = amount("POP"),
                             .donatedToday = amount("W_C"),
                             .dailyLimit = amount("W_M"),
                             .treasure = amount("EXP"),
                             .donors = readRows(reply, "DV_TOD_LS", readDonor)};
    postAnswer(reply, FactionEvent::DonateInfo, info);
}

void GuildCommands::postFactionDonate(int kind, int amount) {
    postProtocol(kDonate, {{"DV_TY", kind}, {"DV_NUM", amount}}, onFactionDonate);
}

void GuildCommands::onFactionDonate(const Reply& reply) {
    postAnswer(reply, FactionEvent::Donated, Faction_Donate{resultOf(reply), reply.getIntField("SW")});
}

void GuildCommands::postFactionDelate(int leaderUid) {
    postProtocol(kImpeach, {{"UID", leaderUid}}, onFactionDelate);
}

void GuildCommands::onFactionDelate(const Reply& reply) {
    postAnswer(reply, FactionEvent::Impeached, resultOf(reply));
}

void GuildCommands::postFactionTransfer(int uid) {
    postProtocol(kTransfer, {{"UID", uid}}, onFactionTransfer);
}

void GuildCommands::onFactionTransfer(const Reply& reply) {
    postAnswer(reply, FactionEvent::Transferred, resultOf(reply));
}

void GuildCommands::postFactionRemoveMember(int uid) {
    postProtocol(kRemoveMember, {{"UID", uid}}, onFactionRemoveMember);
}

void GuildCommands::onFactionRemoveMember(const Reply& reply) {
    // The uid comes from the reply, since the handler keeps no memory of whom the request named.
    postAnswer(reply, FactionEvent::MemberRemoved, Faction_Remove{resultOf(reply), reply.getIntField("UID")});
}

void GuildCommands::postFactionSetAffiche(std::string_view notice) {
    postProtocol(kSetNotice, {{"NIC", notice}}, onFactionSetAffiche);
}

void GuildCommands::onFactionSetAffiche(const Reply& reply) {
    postAnswer(reply, FactionEvent::NoticeSet, resultOf(reply));
}

void GuildCommands::postFactionAuditAppliction(int uid, int answer) {
    postProtocol(kAudit, {{"UID", uid}, {"TYPE", answer}}, onFactionAuditApplication);
}

void GuildCommands::onFactionAuditApplication(const Reply& reply) {
    // Audits and role changes check the reply themselves before any event goes out; the other
    // handlers here leave that to ifReadable.
    check(reply.readable(), "the answer to an audit is unreadable");
    postAnswer(reply, FactionEvent::Audited,
               Faction_Audit{resultOf(reply), reply.getIntField("UID"), reply.getIntField("TYPE")});
}

void GuildCommands::postFactionChangeRole(int uid, FactionRole role) {
    // The role is sent as its number under TYPE, the key that carries the answer in an audit.
    // Renumbering FactionRole would therefore change what is sent.
    postProtocol(kChangeRole, {{"UID", uid}, {"TYPE", static_cast<int>(role)}}, onFactionChangeRole);
}

void GuildCommands::onFactionChangeRole(const Reply& reply) {
    check(reply.readable(), "the answer to a change of role is unreadable");
    postAnswer(reply, FactionEvent::RoleChanged,
               Faction_Role{resultOf(reply), reply.getIntField("UID"), reply.getIntField("TYPE")});
}

// No request leads to this handler. Until the push is registered, admission and removal raise no
// event from here.
void GuildCommands::setPushFactionImJoinOrKickout() {
    registerPush(kJoinedOrKicked, onImJoinOrKickout);
}

void GuildCommands::onImJoinOrKickout(const Reply& reply) {
    postAnswer(reply, FactionEvent::JoinedOrKicked, reply.getIntField("OPEN"));
}

}  // namespace oblin
