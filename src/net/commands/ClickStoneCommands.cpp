/*
 * Plays the click-stone game against the server. Each answer is translated by a ResultMap into an
 * Outcome; a successful one may update the shared DianShi, and the outcome is then posted on a
 * topic of its own. The model is written before the post, so listeners can read the new values
 * from DianShi.
 */
#include "net/commands/ClickStoneCommands.h"

#include "base/Saturate.h"
#include "net/Command.h"

namespace oblin {
namespace {

enum Command { kInfo = 2500, kRefurbish = 2501, kTopStone = 2502, kAddMagic = 2503, kStrike = 2504 };

// Each pair turns the server's result into the state that listeners receive: 1 becomes 27. Drawing
// a stone and buying the best one share this table.
constexpr ResultMap kStoneCodes{{{0, 0}, {1, 27}, {2, kUnknownFailure}}, kNoPayload};

DianShi& game() {
    return *DianShi::getInstance();
}

void readStone(const Reply& reply) {
    // The stored type is one above the server's number: an ST of 2 gives 3.
    game().stoneType = successor(reply.getIntField("ST"));
}

}  // namespace

void ClickStoneCommands::postDianShiChengJinInfo() {
    postProtocol(kInfo, {}, onDianShiChengJinInfo);
}

void ClickStoneCommands::onDianShiChengJinInfo(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {2, 7}, {3, kUnknownFailure}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    // The model is cleared whatever the outcome, so a failed query leaves it blank rather than
    // stale. The other handlers keep the old values on failure.
    game() = {};
    if (outcome.ok()) {
        readStone(reply);
        game().magic = reply.getIntField("MV");
        game().purchasesLeft = reply.getIntField("AD");
        game().maxMagic = reply.getIntField("MAX");
        game().regeneration = reply.getIntField("F");
    }
    postState(kClickStoneInfoAnswered, outcome);
}

void ClickStoneCommands::postDianShiChengJinRefurbish() {
    postProtocol(kRefurbish, {}, onDianShiChengJinRefurbish);
}

void ClickStoneCommands::onDianShiChengJinRefurbish(const Reply& reply) {
    const Outcome outcome = kStoneCodes.read(reply);
    if (outcome.ok()) readStone(reply);
    postState(kClickStoneRefurbished, outcome);
}

void ClickStoneCommands::postDianShiChengJinFull() {
    postProtocol(kTopStone, {}, onDianShiChengJinFull);
}

void ClickStoneCommands::onDianShiChengJinFull(const Reply& reply) {
    postState(kClickStoneTopped, kStoneCodes.read(reply));
}

void ClickStoneCommands::postDianShiChengJinAddMagic() {
    postProtocol(kAddMagic, {}, onDianShiChengJinAddMagic);
}

void ClickStoneCommands::onDianShiChengJinAddMagic(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 27}, {2, kUnknownFailure}, {2501, 44}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    // Only the magic and the purchases left change; the maximum and the regeneration stay as the
    // last info answer set them.
    if (outcome.ok()) {
        game().magic = reply.getIntField("MV");
        game().purchasesLeft = reply.getIntField("AD");
    }
    postState(kClickStoneMagicAdded, outcome);
}

void ClickStoneCommands::postDianShiChengJinAction() {
    postProtocol(kStrike, {}, onDianShiChengJinAction);
}

void ClickStoneCommands::onDianShiChengJinAction(const Reply& reply) {
    // Differs from kStoneCodes by one more entry, 2500, which listeners receive as 45.
    static constexpr ResultMap kCodes{{{0, 0}, {1, 27}, {2, kUnknownFailure}, {2500, 45}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) game().magic = reply.getIntField("MV");
    postState(kClickStoneStruck, outcome);
}

}  // namespace oblin
