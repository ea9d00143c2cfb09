/*
 * Carries the offline arena's requests and turns the replies into arena events. Small reader
 * functions each turn one BSON entry into a model record, and the handlers apply them to the lists
 * of a reply, then post the assembled result. Nothing is kept here between calls; the one fact a
 * later handler needs, whether the fight was won, travels in a lambda. Handlers differ on bad
 * replies: some post an event with fallback values, others stay silent.
 */
#include "net/commands/ArenaCommands.h"

#include "net/Command.h"
#include "net/commands/AwardReaders.h"
#include "net/commands/FighterReaders.h"
#include "net/commands/PvpCommands.h"

namespace oblin {
namespace {

enum Command {
    kArenaInfo = 2600,
    kHeroBoard = 2601,
    kLuckyRanks = 2602,
    kRankChanged = 2603,
    kBuyChallenge = 2604,
    kChallenge = 2605,
    kReportFight = 2606,
};

// strictInt accepts only a 32-bit integer, so a number sent as a double or a 64-bit integer reads
// as 0, just like a missing one.
ArenaFightInfo readLogLine(const Fields& entry) {
    return {.time = entry.getStringField("TS"),
            .wasChallenged = entry.strictInt("CF"),
            .rivalId = entry.strictInt("RIVALID"),
            .rivalName = entry.getStringField("RIVALNAME"),
            .result = entry.strictInt("RESUTL"),  // the server's spelling
            .ranking = entry.strictInt("RANKING"),
            .fightId = entry.strictInt("FIID")};
}

ArenaEnemyInfo readEnemy(const Fields& entry) {
    return {.name = entry.getStringField("NT"),
            .level = entry.strictInt("LT"),
            .rank = entry.strictInt("RT"),
            .fightPower = entry.strictInt("FV"),
            .id = entry.strictInt("ID"),
            .lucky = entry.strictInt("LUCKY"),
            .occupation = entry.strictInt("O")};
}

// Serves two shapes of reply: the notice nested under "AWARD" in the arena info, and the push that
// has the same keys at its top level. Missing numbers become kMissingInt here, not 0 as in the
// strict readers around it.
ArenaNotice readNotice(const Fields& fields) {
    return {.type = fields.getIntField("TYPE"),
            .firstId = fields.getIntField("ID1"),
            .firstName = fields.getStringField("NAME1"),
            .secondId = fields.getIntField("ID2"),
            .secondName = fields.getStringField("NAME2"),
            .number = fields.getIntField("NUM")};
}

HeroRankInfo readHero(const Fields& entry) {
    return {.rank = entry.strictInt("RT"),
            .name = entry.getStringField("NT"),
            .level = entry.strictInt("LT"),
            .id = entry.strictInt("ID"),
            .im = entry.strictInt("IM"),
            .st = entry.strictInt("ST"),
            .ic = entry.strictInt("IC"),
            .ol = entry.strictInt("OL")};
}

// The values are given by position, so their order must follow the members of ArenaCurLuckyInfo.
// All four are integers, and a swap would still compile.
ArenaCurLuckyInfo readPrize(const Fields& entry) {
    return {entry.strictInt("RANK"), entry.strictInt("SEQNO"), entry.strictInt("TYPE"), entry.strictInt("VALUE")};
}

// The prize keys lie in the same entry as the winner's, so readPrize gets the whole entry and
// fills the first member.
ArenaPrevLuckyInfo readWonPrize(const Fields& entry) {
    return {readPrize(entry), entry.strictInt("UID"), entry.strictInt("SEX"), entry.getStringField("NAME"),
            entry.strictInt("BINGGO")};
}

ArenaOfflineSkillInfo readSkill(const Fields& entry) {
    ArenaOfflineSkillInfo skill{.id = entry.strictInt("ID"),
                                .level = entry.strictInt("LV"),
                                .extraHurt = entry.strictInt("EH"),
                                .position = entry.strictInt("POS"),
                                .open = entry.strictInt("OPEN")};
    // Taken only if it is a BSON double. Otherwise `factor` keeps the value that
    // ArenaOfflineSkillInfo gives it, which strictInt's fallback of 0 would replace.
    entry.take("FAT", skill.factor);
    return skill;
}

}  // namespace

void ArenaCommands::postArenaInfo() {
    postProtocol(kArenaInfo, {}, onAenaInfo);
}

void ArenaCommands::onAenaInfo(const Reply& reply) {
    // The event is posted for an unreadable reply too, with -1 offered as the fallback result. The
    // notice needs its own test, because readNotice on an empty document would fill its numbers
    // with kMissingInt instead of the defaults of ArenaNotice.
    const ArenaGetInfo info{.result = intOr(reply, "RES", -1),
                            .rank = intOr(reply, "AWARD.CR", 0),
                            .awards = countsOf(readGoodsList(reply, "AWARD.A", "ID", "NUM")),
                            .battleLog = readList(reply, "FR", readLogLine),
                            .notice = reply.readable() ? readNotice(reply.at("AWARD")) : ArenaNotice{},
                            .rivals = readList(reply, "CL", readEnemy),
                            .challengesLeft = intOr(reply, "CC", 0),
                            .challengePrice = intOr(reply, "AC", 0)};
    post(kArenaEvent, {ArenaEvent::Info, info});
}

void ArenaCommands::postArenaHeroBoard() {
    postProtocol(kHeroBoard, {}, onArenaHeroBoard);
}

void ArenaCommands::onArenaHeroBoard(const Reply& reply) {
    // The fallback of -1 keeps a missing result apart from the code 0.
    const ArenaHeroBoard board{intOr(reply, "RES", -1), readList(reply, "RTLIST", readHero)};
    post(kArenaEvent, {ArenaEvent::HeroBoard, board});
}

void ArenaCommands::postArenaLuckyInfo() {
    postProtocol(kLuckyRanks, {}, onArenaLuckyInfo);
}

void ArenaCommands::onArenaLuckyInfo(const Reply& reply) {
    // "OL" entries carry a winner besides the prize, while "NL" entries are prizes alone, hence
    // the two readers.
    const ArenaLuckyInfo info{intOr(reply, "RES", -1), readList(reply, "OL", readWonPrize),
                              readList(reply, "NL", readPrize)};
    // Goes out as kArenaLuckyRanks, not as the kArenaEvent used for the info and hero board, so a
    // listener to that one alone does not get it.
    post(kArenaLuckyRanks, {ArenaEvent::LuckyRanks, info});
}

void ArenaCommands::postPushUpdateNoticeProtocol() {
    registerPush(kRankChanged, onPushUpdateNoticeResp);
}

void ArenaCommands::onPushUpdateNoticeResp(const Reply& reply) {
    post(kArenaEvent, {ArenaEvent::Notice, readNotice(reply)});
}

void ArenaCommands::postAddCompeteCount() {
    postProtocol(kBuyChallenge, {}, onAddCompeteCount);
}

void ArenaCommands::onAddCompeteCount(const Reply& reply) {
    // A missing result counts as a failure too: the arena would take it for a purchase.
    const ArenaChallengePurchase purchase{reply.getIntField("RES", ArenaChallengePurchase::kFailed),
                                          intOr(reply, "COUNT", 0), intOr(reply, "GOLD", 0)};
    post(kArenaEvent, {ArenaEvent::ChallengeBought, purchase});
}

void ArenaCommands::postArenaStrike(int playerId, int playerRank, int rivalId, int rivalRank) {
    // The keys are easy to mix up: S and SR are the player's id and rank, T and TR the rival's.
    // The parameters come in a different order from the keys.
    postProtocol(kChallenge, {{"SR", playerRank}, {"S", playerId}, {"T", rivalId}, {"TR", rivalRank}}, onArenaStrike);
}

void ArenaCommands::onArenaStrike(const Reply& reply) {
    // An unreadable reply is dropped without an event, unlike in the handlers above.
    if (!reply.readable()) return;
    // A view into the reply's bytes, so it must be used up before the handler returns.
    const Fields rival = reply.at("IF");
    const ArenaEnemyRetInfo answer{reply.getIntField("RES"), rival.getIntField("POS"),
                                   readRival(rival, Reading::Overwriting), readList(rival, "SK", readSkill)};
    post(kArenaEvent, {ArenaEvent::ChallengeAnswered, answer});
}

void ArenaCommands::postOfflineSwitchCJProtocol() {
    switchToArenaMap(onOfflineSwitchCJCompleted);
}

void ArenaCommands::onOfflineSwitchCJCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 17}, {2, kUnknownFailure}}, kNoPayload};
    // The key is lower case here, and lookups respect case, so "RES" would not be found.
    postState(kArenaMapSwitched, kCodes.read(reply, "res"));
}

void ArenaCommands::postAwardAfterCompete(ArenaOutcome outcome, int rivalId) {
    // The outcome is captured by value because the handler runs after this call has returned, and
    // it takes the result of the fight from here, not from the reply.
    postProtocol(kReportFight, {{"W", static_cast<int>(outcome)}, {"T", rivalId}},
                 [outcome](const Reply& reply) { onAwardAfterCompete(reply, outcome == ArenaOutcome::Won); });
}

void ArenaCommands::onAwardAfterCompete(const Reply& reply, bool isWin) {
    // A missing "RES" reads as kMissingInt, so unreadable and refused reports both end here and no
    // award event is posted.
    if (reply.getIntField("RES") != 0) return;
    post(kArenaFightAwarded,
         {ArenaEvent::FightAwarded, ArenaFightAward{.isWin = isWin, .awards = readGoods(reply, "A")}});
}

}  // namespace oblin
