#include "net/commands/ClickStoneCommands.h"

#include <algorithm>

#include "net/Command.h"

namespace oblin {
namespace {

enum Command { kInfo = 2500, kRefurbish = 2501, kTopStone = 2502, kAddMagic = 2503, kStrike = 2504 };

constexpr ResultMap kStoneCodes{{{0, 0}, {1, 27}, {2, kUnknownFailure}}, kNoPayload};

DianShi& game() {
    return *DianShi::getInstance();
}

void readStone(const Reply& reply) {
    game().stoneType = std::min(reply.getIntField("ST", 0), INT_MAX - 1) + 1;
}

}  // namespace

void ClickStoneCommands::postDianShiChengJinInfo() {
    postProtocol(kInfo, {}, onDianShiChengJinInfo);
}

void ClickStoneCommands::onDianShiChengJinInfo(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {2, 7}, {3, kUnknownFailure}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    game() = {};
    if (outcome.ok()) {
        readStone(reply);
        reply.update("MV", game().magic);
        reply.update("AD", game().purchasesLeft);
        reply.update("MAX", game().maxMagic);
        reply.update("F", game().regeneration);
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
    if (outcome.ok()) {
        reply.update("MV", game().magic);
        reply.update("AD", game().purchasesLeft);
    }
    postState(kClickStoneMagicAdded, outcome);
}

void ClickStoneCommands::postDianShiChengJinAction() {
    postProtocol(kStrike, {}, onDianShiChengJinAction);
}

void ClickStoneCommands::onDianShiChengJinAction(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 27}, {2, kUnknownFailure}, {2500, 45}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    if (outcome.ok()) reply.update("MV", game().magic);
    postState(kClickStoneStruck, outcome);
}

}  // namespace oblin
