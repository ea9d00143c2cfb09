/*
 * Handles the guild war from the area list through bidding and betting to the battle itself.
 * Requests name a handler for their answer, while pushes are bound to theirs by registerPush; both
 * kinds of handler build a record and post it as a kGuildWarEvent, apart from the map switch,
 * which has a state of its own. Two helpers decide whether an event goes out at all: one asks for
 * a readable reply, the other for a result of 0. The little that outlives an answer, such as the
 * entry time and being kicked out, is kept in the shared CurFacFightingInfo.
 */
#include "net/commands/GuildWarCommands.h"

#include "base/Clock.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/Command.h"
#include "net/commands/MapCommands.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

enum Command {
    kPanel = 3200,
    kBid = 3201,
    kBidMessages = 3202,
    kBet = 3203,
    kAddChips = 3204,
    kEnter = 3205,
    kMembers = 3206,
    kMemberChanged = 3207,
    kPutOutMember = 3208,
    kKickedOut = 3209,
    kCollisionsStarted = 3210,
    kChallenge = 3211,
    kFightWon = 3214,
    kFightLost = 3215,
    kLivesChanged = 3216,
    kActivityEnded = 3217,
    kAreas = 3218,
    kChipAwards = 3219,
    kTakeChipAward = 3220,
    kLeave = 3221,
    kEnemies = 3222,
    kLives = 3223,
    kOwnLives = 3224,
    kLeaveEndTime = 3225,
};

CurFacFightingInfo& war() {
    return *CurFacFightingInfo::getInstance();
}

// Used where the receiver should also hear of a refusal: the event goes out whatever RES says,
// normally with RES in the record. An unreadable reply raises no event, so a receiver must not
// count on one for every request.
template <class Record>
void postIfReadable(const Reply& reply, GuildWarEvent event, const Record& record) {
    if (reply.readable()) post(kGuildWarEvent, {event, record});
}

// Used where only a success matters. A refusal is dropped without an event, so a screen that waits
// for one has to cope with silence. The record is built before RES is looked at, which means the
// readers run on refused replies too.
template <class Record>
void postIfGranted(const Reply& reply, GuildWarEvent event, const Record& record) {
    if (reply.getIntField("RES") == 0) post(kGuildWarEvent, {event, record});
}

FactionFightingAreaStatusInfo readArea(const Fields& fields) {
    FactionFightingAreaStatusInfo area{fields.strictInt("ID"), fields.getStringField("NAME"),
                                       static_cast<GuildWarPhase>(fields.strictInt("S")), fields.strictInt("LT")};
    // The holder's name is optional, unlike the area's own name above; an area nobody holds can do
    // without it.
    fields.take("FN", area.holderName);
    return area;
}

// Shared by the first request and the refresh. The FN read here belongs to the reply as a whole,
// whereas readArea takes the FN of a single area.
FactionStatusInfo readAreas(const Reply& reply) {
    return {reply.getIntField("RES"), reply.getStringField("FN"), readList(reply, "AL", readArea)};
}

FactionBidInfo readBid(const Fields& fields, Reading reading) {
    FactionBidInfo bid{.name = fields.getStringField("NAME")};
    readNumbers<int>(fields, reading, {{"NUM", bid.rank}, {"M", bid.amount}, {"T", bid.time}});
    return bid;
}

// Both panels list their bids under FL, so this serves bidding and betting alike.
std::vector<FactionBidInfo> readBids(const Fields& panel) {
    return readList(panel, "FL", [](const Fields& bid) { return readBid(bid, Reading::Strict); });
}

// The message's key is called K inside the bidding panel and KEY in the answer to an update, so
// the caller names it. The values are given by position and must keep the order of the fields in
// SelfFactionBidMessageInfo.
BidMessages readMessages(const Fields& fields, std::string_view keyName) {
    return readList(fields, "SL", [keyName](const Fields& message) {
        return SelfFactionBidMessageInfo{message.strictInt("O"),  message.getStringField("NAME"),
                                         message.strictInt("BT"), message.strictInt("BN"),
                                         message.strictInt("AN"), message.strictInt(keyName)};
    });
}

FacFtingUiBidInfo readBiddingPanel(const Fields& panel) {
    const FactionBidInfo own = readBid(panel.at("SI"), Reading::Overwriting);
    // A rank of 0 or less is treated as having no bid: the whole record is replaced by an empty
    // one, so a stray name or amount is not shown. With rank 3 the bid is passed on as read.
    return {readBids(panel), own.rank > 0 ? own : FactionBidInfo{}, readMessages(panel, "K"), panel.getIntField("LT")};
}

// The phase is handed in because it stands in the outer reply, not in the panel. The own bid is
// passed on as read here, without the check on its rank that the bidding panel makes.
FacFtingUiBetInfo readBettingPanel(const Fields& panel, GuildWarPhase phase) {
    return {.phase = phase,
            .bids = readBids(panel),
            .ownBid = readBid(panel.at("SI"), Reading::Overwriting),
            .chips = panel.getIntField("C"),
            .yuanbaoBets = panel.getIntField("BC"),
            .secondsLeft = panel.getIntField("LT"),
            .firstTotal = panel.getIntField("FC"),
            .secondTotal = panel.getIntField("SC"),
            .winningSide = panel.getIntField("WW"),
            .mayEnter = panel.getIntField("D") == 1,
            .mayBet = panel.getIntField("CB") == 1,
            .betSecondsLeft = panel.getIntField("BLT")};
}

FacFigChipAwardInfo readChipAward(const Fields& award) {
    return {award.strictInt("AID"), award.getStringField("FN"), award.strictInt("GC"), award.strictInt("CN"),
            award.strictInt("RC") == 1};
}

// Serves the member list and the push about a single member; the caller picks the reading that
// suits its source.
FacFigMemInfo readMember(const Fields& fields, Reading reading) {
    FacFigMemInfo member{.name = fields.getStringField("NAME")};
    readNumbers<int>(fields, reading,
                     {{"ID", member.id}, {"L", member.level}, {"OS", member.online}, {"OCC", member.role}});
    return member;
}

}  // namespace

void GuildWarCommands::postFacFtingGetAreaStatus() {
    postProtocol(kAreas, {}, onFacFtingGetAreaStatus);
}

void GuildWarCommands::onFacFtingGetAreaStatus(const Reply& reply) {
    postIfGranted(reply, GuildWarEvent::Areas, readAreas(reply));
}

// Sends the same command as the first request but with another handler, so that receivers can tell
// a refresh from an opening by the event.
void GuildWarCommands::postUpdateFacFtingGetAreaStatus() {
    postProtocol(kAreas, {}, onUpdateFacFtingGetAreaStatus);
}

void GuildWarCommands::onUpdateFacFtingGetAreaStatus(const Reply& reply) {
    postIfGranted(reply, GuildWarEvent::AreasRefreshed, readAreas(reply));
}

void GuildWarCommands::postFacFtingOpenMianUi(int area) {
    postProtocol(kPanel, {{"ID", area}}, onFacFtingOpenMianUi);
}

void GuildWarCommands::onFacFtingOpenMianUi(const Reply& reply) {
    const auto phase = static_cast<GuildWarPhase>(reply.getIntField("S"));
    // The phase decides how DI is laid out, so it has to be read first. Every phase other than
    // Bidding is read as a betting panel, which keeps the exact phase in its record.
    phase == GuildWarPhase::Bidding
        ? postIfGranted(reply, GuildWarEvent::BiddingPanel, readBiddingPanel(reply.at("DI")))
        : postIfGranted(reply, GuildWarEvent::BettingPanel, readBettingPanel(reply.at("DI"), phase));
}

void GuildWarCommands::postFacFtingBid(int area, int kind, int amount) {
    postProtocol(kBid, {{"ID", area}, {"BT", kind}, {"BN", amount}}, onFacFtingBid);
}

void GuildWarCommands::onFacFtingBid(const Reply& reply) {
    postIfReadable(reply, GuildWarEvent::Bid, reply.getIntField("RES"));
}

void GuildWarCommands::postFacFtingUpdateBidingMessage(int area, int key) {
    // The key goes out as KEY, the name under which each message in the answer carries its own.
    postProtocol(kBidMessages, {{"ID", area}, {"KEY", key}}, onFacFtingUpdateBidingMessage);
}

void GuildWarCommands::onFacFtingUpdateBidingMessage(const Reply& reply) {
    postIfGranted(reply, GuildWarEvent::BidMessages, readMessages(reply, "KEY"));
}

void GuildWarCommands::postFacFtingBet(int area, int kind, int side) {
    postProtocol(kBet, {{"ID", area}, {"W", side}, {"T", kind}}, onFacFtingBet);
}

void GuildWarCommands::onFacFtingBet(const Reply& reply) {
    // Given by position: result, the two totals, chips, seconds, yuanbao bets. The keys are those
    // of the betting panel, but the order is not, so do not copy one to the other.
    const FacFigBetInfo bet{reply.getIntField("RES"), reply.getIntField("FC"), reply.getIntField("SC"),
                            reply.getIntField("C"),   reply.getIntField("LT"), reply.getIntField("BC")};
    postIfReadable(reply, GuildWarEvent::Bet, bet);
}

void GuildWarCommands::postFacFtingAddChip(int area) {
    postProtocol(kAddChips, {{"ID", area}}, onFacFtingAddChip);
}

void GuildWarCommands::onFacFtingAddChip(const Reply& reply) {
    const FacFigAddChipInfo chips{reply.getIntField("RES"), reply.getIntField("C")};
    postIfReadable(reply, GuildWarEvent::ChipsAdded, chips);
}

void GuildWarCommands::postFacFtingGetAwardList() {
    postProtocol(kChipAwards, {}, onFacFtingGetAwardList);
}

void GuildWarCommands::onFacFtingGetAwardList(const Reply& reply) {
    const FacFigChipAwardUiInfo list{reply.getIntField("RES"), readList(reply, "CL", readChipAward)};
    postIfReadable(reply, GuildWarEvent::ChipAwards, list);
}

void GuildWarCommands::postFacFtingGetAward(int area) {
    postProtocol(kTakeChipAward, {{"ID", area}}, onFacFtingGetAward);
}

void GuildWarCommands::onFacFtingGetAward(const Reply& reply) {
    const std::vector<int> counts = readInts(reply, "A", "count");
    // Only the last count is reported: counts of 3 and 5 give 5, and an empty list gives 0.
    postIfGranted(reply, GuildWarEvent::ChipAwardTaken, counts.empty() ? 0 : counts.back());
}

void GuildWarCommands::postFacFtingIntoBattle(int area) {
    postProtocol(kEnter, {{"ID", area}}, onFacFtingIntoBattle);
}

void GuildWarCommands::onFacFtingIntoBattle(const Reply& reply) {
    if (!reply.readable()) return;
    // Both values are stored before the event goes out, so a receiver can already use them.
    // Together they fix the start of the collisions: an entry at 1000 with an FT of 60 puts it at
    // 1060. They are written for any readable reply, whatever its RES.
    war().secondsToCollisions = reply.getIntField("FT");
    war().entryTime = Clock::seconds();
    post(kGuildWarEvent, {GuildWarEvent::Entered, reply.getIntField("RES")});
}

void GuildWarCommands::postFacFtingSwitchScene() {
    // Asks to switch to the map the player is already recorded on, so currentMapId must be set to
    // the target beforehand. Passing a handler of its own brings the answer back here.
    MapCommands::postMapSwitch(player().currentMapId, onFacFtingSwitchScene);
}

void GuildWarCommands::onFacFtingSwitchScene(const Reply& reply) {
    postState(kGuildWarMapSwitched, MapCommands::readMapSwitch(reply));
}

void GuildWarCommands::postFacFtingGetMembersList(int area) {
    postProtocol(kMembers, {{"ID", area}}, onFacFtingGetMembersList);
}

void GuildWarCommands::onFacFtingGetMembersList(const Reply& reply) {
    // The reading is fixed in a lambda because readList calls its reader with the fields alone.
    const auto read = [](const Fields& member) { return readMember(member, Reading::Strict); };
    const FacFigMemInfo_s list{reply.getIntField("RES"), readList(reply, "ML", read), reply.getIntField("TS"),
                               reply.getIntField("CS")};
    postIfReadable(reply, GuildWarEvent::Members, list);
}

void GuildWarCommands::postFacFtingKickOutMember(int memberId) {
    // The area comes from the shared war state rather than from the caller, so areaId must be set
    // before this is called. ID holds the member here and the area moves to AID; in most other
    // requests ID is the area.
    postProtocol(kPutOutMember, {{"ID", memberId}, {"AID", war().areaId}}, onFacFtingKickOutMember);
}

void GuildWarCommands::onFacFtingKickOutMember(const Reply& reply) {
    postIfReadable(reply, GuildWarEvent::MemberPutOut, reply.getIntField("RES"));
}

void GuildWarCommands::postFacFtingGetEnemyList(int area) {
    postProtocol(kEnemies, {{"ID", area}}, onFacFtingGetEnemyList);
}

void GuildWarCommands::onFacFtingGetEnemyList(const Reply& reply) {
    // Enemies arrive as bare ids, without names or levels.
    const FacFigEnemyInfo enemies{reply.getIntField("RES"), readInts(reply, "EL", "ID"), reply.getIntField("LT")};
    postIfReadable(reply, GuildWarEvent::Enemies, enemies);
}

void GuildWarCommands::postFacFtingGetLifes(int area) {
    postProtocol(kLives, {{"ID", area}}, onFacFtingGetLifes);
}

void GuildWarCommands::onFacFtingGetLifes(const Reply& reply) {
    // All four numbers are read from under LI. The push about changed lives sends just OL and EL,
    // at the top level, so it cannot stand in for this answer.
    const FacFigRemainLifesInfo lives{reply.getIntField("LI.OT"), reply.getIntField("LI.OL"),
                                      reply.getIntField("LI.ET"), reply.getIntField("LI.EL")};
    postIfGranted(reply, GuildWarEvent::Lives, lives);
}

void GuildWarCommands::postFacFtingMyLifes(int area) {
    postProtocol(kOwnLives, {{"ID", area}}, onFacFtingMyLifes);
}

void GuildWarCommands::onFacFtingMyLifes(const Reply& reply) {
    postIfReadable(reply, GuildWarEvent::OwnLives, reply.getIntField("LN"));
}

void GuildWarCommands::postFacFtingLeaveFightingEndTime(int area) {
    postProtocol(kLeaveEndTime, {{"ID", area}}, onFacFtingLeaveFightingEndTime);
}

void GuildWarCommands::onFacFtingLeaveFightingEndTime(const Reply& reply) {
    postIfGranted(reply, GuildWarEvent::LeaveEndTime, reply.getIntField("T"));
}

void GuildWarCommands::postFacFtingNoticeFight(int playerId, int area) {
    // No handler is given, so a challenge raises no event from here. As in putting out a member,
    // ID is the player and AID the area.
    postProtocol(kChallenge, {{"ID", playerId}, {"AID", area}});
}

void GuildWarCommands::postFacFtingWin(int lifeLeft, int area) {
    postProtocol(kFightWon, {{"BL", lifeLeft}, {"ID", area}}, onFacFtingWin);
}

void GuildWarCommands::postSetFacFtingWin() {
    // The same command number serves as a request and as a push, and both end in onFacFtingWin. A
    // receiver of FightWon cannot tell from the event which of the two it was.
    registerPush(kFightWon, onFacFtingWin);
}

void GuildWarCommands::onFacFtingWin(const Reply& reply) {
    postIfReadable(reply, GuildWarEvent::FightWon, reply.getIntField("RES"));
}

void GuildWarCommands::postFacFtingLeaveBattle(int area) {
    // Leaving is sent without a handler, so the caller must not wait for an event before it goes
    // on.
    postProtocol(kLeave, {{"ID", area}});
}

// Despite the prefix nothing is sent: like the other methods here that call registerPush, this
// only binds a handler, and has to run before the push can be heard.
void GuildWarCommands::postFacFtingUpdateMember() {
    registerPush(kMemberChanged, onFacFtingUpdateMember);
}

void GuildWarCommands::onFacFtingUpdateMember(const Reply& reply) {
    // The kind of change (O) and the member's own fields lie side by side in the push, so the
    // reply itself is read as the member.
    const FacFigUpdateMemInfo update{reply.getIntField("O"), readMember(reply, Reading::Overwriting)};
    postIfReadable(reply, GuildWarEvent::MemberChanged, update);
}

void GuildWarCommands::postFacFtingBeKickOut() {
    registerPush(kKickedOut, onFacFtingBeKickOut);
}

void GuildWarCommands::onFacFtingBeKickOut(const Reply& reply) {
    if (!reply.readable()) return;
    // Set before the event goes out, so that receivers already see it. The flag stays in the
    // shared state after the event has passed, and nothing in these handlers clears it.
    war().kickedOut = true;
    post(kGuildWarEvent, NotifyData(GuildWarEvent::KickedOut));
}

void GuildWarCommands::postFacFtingCollideStart() {
    registerPush(kCollisionsStarted, onFacFtingCollideStart);
}

void GuildWarCommands::onFacFtingCollideStart(const Reply& reply) {
    if (reply.readable()) post(kGuildWarEvent, NotifyData(GuildWarEvent::CollisionsStarted));
}

void GuildWarCommands::postFacFtingLose() {
    registerPush(kFightLost, onFacFtingLose);
}

// The push carries nothing that is read; its arrival is the news. It is therefore posted without
// asking whether the reply is readable, unlike the start of the collisions.
void GuildWarCommands::onFacFtingLose(const Reply&) {
    post(kGuildWarEvent, NotifyData(GuildWarEvent::FightLost));
}

void GuildWarCommands::postFacFtingUpdateLifes() {
    registerPush(kLivesChanged, onFacFtingUpdateLifes);
}

void GuildWarCommands::onFacFtingUpdateLifes(const Reply& reply) {
    const FacFigUpdateLifes lives{reply.getIntField("OL"), reply.getIntField("EL")};
    postIfReadable(reply, GuildWarEvent::LivesChanged, lives);
}

void GuildWarCommands::postFacFtingActivityEnd() {
    registerPush(kActivityEnded, onFacFtingActivityEnd);
}

// As with a lost fight, the end is announced even if the content cannot be read.
void GuildWarCommands::onFacFtingActivityEnd(const Reply&) {
    post(kGuildWarEvent, NotifyData(GuildWarEvent::ActivityEnded));
}

}  // namespace oblin
