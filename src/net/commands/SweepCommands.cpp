/*
 * Runs the sweep of an instance: its possible awards, start, finished turns, speed-up, stop, and
 * the sweep that went on while the player was away. Replies are converted into records and posted
 * at once, on kSweepEvent except for the offline sweep, which goes to the city HUD. Finished turns
 * come as pushes, so postUpdateOneTurnAward has to register their handler before they can be
 * received. Some handlers drop a failed answer and others pass its result on, which decides
 * whether a listener hears of the failure.
 */
#include "net/commands/SweepCommands.h"

#include "model/city/CityTopics.h"
#include "net/Command.h"
#include "net/commands/AwardReaders.h"

namespace oblin {
namespace {

enum Command { kInfo = 3500, kStart = 3501, kTurnFinished = 3502, kSpeedUp = 3503, kHistory = 3504, kStop = 3505 };

AwardItems readItems(const Fields& fields) {
    AwardItems items;
    // Awards are keyed by goods id, and the id is repeated inside the item so that it can be used
    // without its key.
    for (const auto& [goodsId, count] : readGoods(fields, "mi")) items.emplace(goodsId, AwardItem{goodsId, count});
    return items;
}

HangUpTurns readTurns(const Reply& reply) {
    HangUpTurns turns;
    for (const Fields& entry : reply.getArrayField("mis")) {
        // The turn number comes from the entry itself, not from its place in the array, and serves
        // as both key and member.
        const int turn = entry.strictInt("num");
        turns.emplace(turn, HangUpAwardInfo{turn, readItems(entry)});
    }
    return turns;
}

HangUp_OffLineInfo readHistory(const Reply& reply) {
    // On failure only the result is filled in; the rest stays at its defaults, so a listener must
    // check the result first.
    if (const int result = reply.getIntField("res"); result != 0) return {.result = result};
    // The price per minute and the yuanbao member below are both filled from the one key
    // "yuanbao".
    return {.mode = reply.getIntField("type"),
            .turn = reply.getIntField("num"),
            .turnsLeft = reply.getIntField("count"),
            .secondsLeft = reply.getIntField("totaltime"),
            .pricePerMinute = reply.getIntField("yuanbao"),
            .turns = readTurns(reply),
            .state = 0,
            .instanceId = reply.getIntField("id"),
            .yuanbao = reply.getIntField("yuanbao"),
            .coolDownSeconds = reply.getIntField("cooltime"),
            .progress = reply.getIntField("ps"),
            .awards = readItems(reply)};
}

}  // namespace

void SweepCommands::postGetInstHangUpInfo(int instanceId, int taskId) {
    postProtocol(kInfo, {{"id", instanceId}, {"tid", taskId}}, onGetInstHangUpInfo);
}

void SweepCommands::onGetInstHangUpInfo(const Reply& reply) {
    // A failed request posts nothing, so the screen cannot wait for this event to learn of it.
    if (reply.getIntField("res") != 0) return;
    post(kSweepEvent, {SweepEvent::InstanceInfo, HangUp_Inst_New{.awards = readItems(reply)}});
}

void SweepCommands::postStartHangUp(const HangUp_Start& start) {
    // The header's postHangUpSpeedUp also ends here, so its answer is posted as Started too. The
    // "issell" flag is always sent as 0.
    postProtocol(
        kStart,
        {{"id", start.instanceId}, {"type", static_cast<int>(start.mode)}, {"count", start.turns}, {"issell", 0}},
        onPushHangUpUpdate);
}

void SweepCommands::onPushHangUpUpdate(const Reply& reply) {
    const HangUp_Info_New info{reply.getIntField("res"), reply.getIntField("totaltime"), reply.getIntField("yuanbao")};
    // The result is posted whatever it is, so the listener has to tell a refusal from a start.
    post(kSweepEvent, {SweepEvent::Started, info});
}

void SweepCommands::postUpdateOneTurnAward() {
    registerPush(kTurnFinished, onUpdateOneTurnAward);
}

void SweepCommands::onUpdateOneTurnAward(const Reply& reply) {
    // A push with a non-zero result is dropped, so a listener sees only turns that succeeded.
    if (reply.getIntField("res") != 0) return;
    const HangUp_OneTurnAward_New turn{.turn = reply.getIntField("num"),
                                       .turnsLeft = reply.getIntField("count"),
                                       .yuanbao = reply.getIntField("yuanbao"),
                                       .awards = readItems(reply)};
    post(kSweepEvent, {SweepEvent::TurnFinished, turn});
}

void SweepCommands::postHangUpNewSpeedUp(int instanceId) {
    postProtocol(kSpeedUp, {{"id", instanceId}}, onHangUpNewSpeedUp);
}

void SweepCommands::onHangUpNewSpeedUp(const Reply& reply) {
    // The finished turns arrive together in this one event, with the result beside them for the
    // listener to check.
    post(kSweepEvent, {SweepEvent::SpedUp, HangUp_SpeedUp_New{reply.getIntField("res"), readTurns(reply)}});
}

void SweepCommands::postGetHistoryHangUpInfo() {
    postProtocol(kHistory, {}, onGetHistoryHangUpInfo);
}

void SweepCommands::onGetHistoryHangUpInfo(const Reply& reply) {
    // The history is built as an argument, before ifReadable is entered, so readHistory also runs
    // on an unreadable reply and must cope with one.
    postData(kCityHudEvent, CityHudEvent::OfflineSweep, ifReadable(reply, readHistory(reply)));
}

void SweepCommands::postHangUpStop(int instanceId) {
    postProtocol(kStop, {{"id", instanceId}}, onHangUpStop);
}

void SweepCommands::onHangUpStop(const Reply& reply) {
    postData(kSweepEvent, SweepEvent::Stopped, ifReadable(reply, reply.getIntField("res")));
}

}  // namespace oblin
