/*
 * Asks for the gem state and for draws, and keeps the answers in the shared GemInfo. A post method
 * names the handler for its answer; the handler reads the result code, updates GemInfo and only
 * then posts the state, so listeners find the new data in place. A draw adjusts counts in the
 * kinds that the state answer loaded, so the state has to be fetched first.
 */
#include "net/commands/GemCommands.h"

#include <algorithm>

#include "net/Command.h"
#include "net/commands/AwardReaders.h"

namespace oblin {
namespace {

enum Command { kGemState = 3000, kDraw = 3001 };

GemInfo::HlInfo readHistoryEntry(const Fields& entry) {
    return {entry.strictInt("IID", -1), entry.strictInt("IN", -1), entry.strictInt("ID", -1),
            entry.getStringField("NAME")};
}

GemInfo::OlInfo readSecondEntry(const Fields& entry) {
    return {entry.strictInt("IID", -1), entry.strictInt("IN", -1)};
}

GemInfo::TlInfo readKind(const Fields& kind) {
    return {.kindId = kind.strictInt("IID", -1), .heldCount = kind.strictInt("IN")};
}

}  // namespace

void GemCommands::postOldGemInfo() {
    postProtocol(kGemState, {}, onOldGemInfo);
}

void GemCommands::onOldGemInfo(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {2, 7}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    GemInfo& gems = *GemInfo::getInstance();
    // Everything is reset before the outcome is looked at, so a refused request leaves empty lists
    // instead of old ones.
    gems = {};
    if (outcome.ok()) {
        gems.history = readList(reply, "HL", readHistoryEntry);
        gems.secondList = readList(reply, "OL", readSecondEntry);
        gems.kinds = readList(reply, "TL", readKind);
    }
    postState(kGemInfoAnswered, outcome);
}

void GemCommands::postGetGem(int kindId, int paid) {
    postProtocol(kDraw, {{"ID", kindId}, {"G", paid}}, onGetGem);
}

void GemCommands::onGetGem(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 27}, {2, 7}, {3001, 18}}, kNoPayload};
    const Outcome outcome = kCodes.read(reply);
    GemInfo& gems = *GemInfo::getInstance();
    // Holds the goods of the latest draw alone, and stays empty when the draw fails.
    gems.drawn.clear();
    if (outcome.ok()) {
        const auto kind = std::ranges::find(gems.kinds, reply.getIntField("ID"), &GemInfo::TlInfo::kindId);
        // N replaces the held count, it is not subtracted from it. A kind that was never loaded is
        // skipped.
        if (kind != gems.kinds.end()) kind->heldCount = reply.getIntField("N");
        for (const auto& [goodsId, count] : readGoods(reply, "A", -1)) gems.drawn.push_back({goodsId, count});
    }
    postState(kGemDrawn, outcome);
}

}  // namespace oblin
