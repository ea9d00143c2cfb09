/*
 * Runs the climbing tower: its state, the start of a challenge, the loading of a floor and the
 * report of how it ended. Requests sent with postAndWait have handlers that finish with
 * endWaitWith, and the two must stay paired or the waiting layer would not be lifted. The tower's
 * state goes to kTowerEvent, a loaded floor and added time to kTowerFightEvent, and settlements to
 * kTowerHudEvent.
 */
#include "net/commands/TowerCommands.h"

#include "model/instance/CurInstInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/Command.h"
#include "net/commands/AwardReaders.h"
#include "net/commands/FighterReaders.h"

namespace oblin {
namespace {

enum Command {
    kTowerInfo = 4400,
    kBuyAwardMode = 4401,
    kStartChallenge = 4402,
    kFloorMonsters = 4403,
    kFloorWon = 4404,
    kFloorLost = 4405,
    kAddTime = 4406,
    kExit = 4408,
    kFightStarted = 4409,
};

// Lets a listener tell a reply that was read from a record made up of fallback values only.
int readMark(const Reply& reply) {
    return reply.readable() ? kReplyRead : 0;
}

// A floor's monsters are an instance's, under another key.
void getMonsterListInfo(const Reply& reply) {
    getMonsterList(reply, "MS");
}

// Won and lost floors are reported in the same shape. Palace 2, floor 5, one boss and 12 monsters
// give P 2, L 5, BM 1 and SM 12.
Body floorReport(int palace, int floor, int bossesKilled, int monstersKilled) {
    return {{"P", palace}, {"L", floor}, {"BM", bossesKilled}, {"SM", monstersKilled}};
}

}  // namespace

void TowerCommands::postGetClimbingTowerInfo() {
    postAndWait(kTowerInfo, {}, onGetClimbingTowerInfo);
}

void TowerCommands::onGetClimbingTowerInfo(const Reply& reply) {
    // An unreadable reply gives -1 here and 0 for the other numbers, and it is still posted, since
    // the wait has to end either way.
    const ClimbingTowerInfo info{.result = intOr(reply, "RES", -1),
                                 .bestScore = intOr(reply, "HS", 0),
                                 .floorId = intOr(reply, "ID", 0),
                                 .rank = intOr(reply, "TR", 0),
                                 .challengesLeft = intOr(reply, "C", 0),
                                 .palace = intOr(reply, "P", 0),
                                 .challengesBought = intOr(reply, "BC", 0),
                                 .readMark = readMark(reply)};
    endWaitWith(kTowerEvent, {TowerEvent::Info, info});
}

void TowerCommands::postClimbingBuyAwardModel() {
    postAndWait(kBuyAwardMode, {}, onClimbingBuyAwardModel);
}

void TowerCommands::onClimbingBuyAwardModel(const Reply& reply) {
    const ClimbingPurchase purchase{intOr(reply, "RES", -1), intOr(reply, "C", 0), readMark(reply)};
    endWaitWith(kTowerEvent, {TowerEvent::AwardModeBought, purchase});
}

void TowerCommands::postClimbingStartChallenge(int challengeType, int palace) {
    // The type is only sent, not stored. The award handler later compares
    // player().towerChallengeType, so the caller has to set that itself.
    postAndWait(kStartChallenge, {{"T", challengeType}, {"P", palace}}, onClimbingStartChallenge);
}

void TowerCommands::onClimbingStartChallenge(const Reply& reply) {
    const ClimbingStart start{intOr(reply, "RES", -1), intOr(reply, "L", 0), readMark(reply)};
    endWaitWith(kTowerEvent, {TowerEvent::ChallengeStarted, start});
}

void TowerCommands::postClimbingGetMonsterInfo(int palace, int floor) {
    postAndWait(kFloorMonsters, {{"P", palace}, {"L", floor}}, onGetClimbingMonsterInfo);
}

void TowerCommands::onGetClimbingMonsterInfo(const Reply& reply) {
    const ClimbingFloorInfo floor{.result = reply.getIntField("RES"),
                                  .seconds = reply.getIntField("LT"),
                                  .palace = reply.getIntField("P"),
                                  .monsterCount = reply.getIntField("MC"),
                                  .floor = reply.getIntField("L")};
    // These two are written whatever the result says. The record above takes what the reply gives,
    // while update leaves the known value alone if its field is missing.
    reply.update("MC", CurInstInfo::getInstance()->monsterCount);
    reply.update("L", player().towerFloor);
    // A refused floor has its monster list left unread.
    if (floor.result == 0) getMonsterListInfo(reply);
    // The tower screen asks before its fight is built, which may then be too late to hear it.
    ClimbingFloorAnswer::getInstance()->keep(floor);
    // The floor has been kept by now, so a listener that reacts at once already finds it there.
    endWaitWith(kTowerFightEvent, {TowerFightEvent::FloorLoaded, floor});
}

void TowerCommands::postClimbingGetFightingAward(int palace, int floor, int bossesKilled, int monstersKilled) {
    postAndWait(kFloorWon, floorReport(palace, floor, bossesKilled, monstersKilled), onClimbingGetFightingAward);
}

void TowerCommands::onClimbingGetFightingAward(const Reply& reply) {
    // The two flags at the end are true for exactly 1; any other number counts as false.
    ClimbingAccountInfo account{.score = reply.getIntField("SC"),
                                .recordScore = reply.getIntField("RS"),
                                .seconds = reply.getIntField("T"),
                                .totalScore = reply.getIntField("TS"),
                                .result = reply.getIntField("RES"),
                                .nextFloor = reply.getIntField("NL"),
                                .isLastFloor = reply.getIntField("TL") == 1,
                                .isNewRecord = reply.getIntField("RB") == 1};
    // Awards are read only for a successful settlement in award mode. In any other case the
    // account goes out without them, even if the reply has a list.
    if (account.result == 0 && player().towerChallengeType == kTowerAwardMode) {
        for (const auto& [goodsId, count] : convertGoods(reply, "A", -1)) account.awards[goodsId] = count;
    }
    endWaitWith(kTowerHudEvent, {TowerHudEvent::FloorWon, account});
}

void TowerCommands::postClimbingNoticeEnd(int palace, int floor, int bossesKilled, int monstersKilled) {
    postAndWait(kFloorLost, floorReport(palace, floor, bossesKilled, monstersKilled), onClimbingNoticeEnd);
}

void TowerCommands::setClimbingNoticeEnd() {
    // The server ends a floor under the same number that reports a loss, 4405, so one handler
    // settles both. It may therefore run without a request having been sent.
    registerPush(kFloorLost, onClimbingNoticeEnd);
}

void TowerCommands::onClimbingNoticeEnd(const Reply& reply) {
    // Only these three fields are read; the others keep their defaults, so a lost floor brings no
    // awards.
    const ClimbingAccountInfo account{
        .score = reply.getIntField("SC"), .totalScore = reply.getIntField("TS"), .result = reply.getIntField("RES")};
    endWaitWith(kTowerHudEvent, {TowerHudEvent::FloorLost, account});
}

void TowerCommands::postClimbingNoticeStart() {
    postProtocol(kFightStarted);
}

void TowerCommands::postClimbingAddTime() {
    // Sent without the waiting layer, which is why its handler uses plain post.
    postProtocol(kAddTime, {}, onClimbingAddTime);
}

void TowerCommands::onClimbingAddTime(const Reply& reply) {
    const ClimbingExtraTime extra{intOr(reply, "RES", -1), intOr(reply, "S", 0), readMark(reply)};
    post(kTowerFightEvent, {TowerFightEvent::TimeAdded, extra});
}

void TowerCommands::postClimbingExit() {
    postProtocol(kExit);
}

}  // namespace oblin
