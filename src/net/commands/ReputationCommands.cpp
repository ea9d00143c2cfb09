/*
 * Asks for the reputation position, claims the salary and requests the promotion, all without
 * parameters. The three handlers fill the same XianZhiInfo with different members and post it on
 * kReputationEvent, where the event kind tells a listener which members to look at.
 */
#include "net/commands/ReputationCommands.h"

#include "net/Command.h"
#include "net/commands/AwardReaders.h"

namespace oblin {
namespace {

enum Command { kPosition = 2100, kSalary = 2101, kPromotion = 2102 };

constexpr int kRequirementNotMet = 2;

}  // namespace

void ReputationCommands::postGetReputationPos() {
    postProtocol(kPosition, {}, onGetReputationPos);
}

void ReputationCommands::onGetReputationPos(const Reply& reply) {
    // A missing number becomes -1, which keeps an absent "RES" distinct from a result of 0.
    const XianZhiInfo info{intOr(reply, "RES", -1), intOr(reply, "L", -1), intOr(reply, "C", -1)};
    post(kReputationEvent, {ReputationEvent::Position, info});
}

void ReputationCommands::postGetReputationAward() {
    postProtocol(kSalary, {}, onGetReputationAward);
}

void ReputationCommands::onGetReputationAward(const Reply& reply) {
    const XianZhiInfo info{.result = intOr(reply, "RES", -1), .awards = countsOf(readGoods(reply, "A"))};
    post(kReputationEvent, {ReputationEvent::SalaryClaimed, info});
}

void ReputationCommands::postUpgradeReputationJob() {
    postProtocol(kPromotion, {}, onUpgradeReputationJob);
}

void ReputationCommands::onUpgradeReputationJob(const Reply& reply) {
    XianZhiInfo info{intOr(reply, "RES", -1), intOr(reply, "L", -1)};
    // The shortfall is read only for this result; otherwise it keeps its default.
    if (info.result == kRequirementNotMet) info.shortfall = reply.getIntField("I");
    // The record has room for one award, so with several elements the last id and the last count
    // read are the ones posted.
    for (const Fields& award : reply.getArrayField("A")) {
        award.take("id", info.awardId);
        award.take("count", info.awardCount);
    }
    post(kReputationEvent, {ReputationEvent::Promoted, info});
}

}  // namespace oblin
