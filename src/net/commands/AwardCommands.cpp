/*
 * Asks the server about the awards of the award centre, claims them, and turns the answers into
 * events on kAwardEvent. Each request gives postProtocol a command number and the static handler
 * that will read the reply. The online award is the exception: its handler also serves unasked
 * pushes, and may store the result in CPopWinList instead of posting it. Handlers treat bad
 * replies in two ways: some drop an unreadable one, others post without checking and rely on
 * fallback values.
 */
#include "net/commands/AwardCommands.h"

#include "core/GlobalManager.h"
#include "model/popup/CPopWinList.h"
#include "net/Command.h"
#include "net/commands/AwardReaders.h"

namespace oblin {
namespace {

enum Command {
    kOnlineState = 2400,
    kClaimOnline = 2402,
    kLoginState = 2403,
    kClaimLogin = 2404,
    kAwardNotice = 2405,
    kClaimArena = 2607,
    kArenaState = 2608,
    kClaimLucky = 2609,
    kLuckyState = 2610,
    kRedeemCode = 3600,
};

// Makes no readability check of its own: a missing RES becomes -1, so the claim can still be
// posted as a failure. `rank` is left for the caller.
AwardClaim readClaim(const Reply& reply) {
    return {.result = intOr(reply, "RES", -1), .awards = readGoods(reply, "A")};
}

}  // namespace

void AwardCommands::postShowOnlineAward() {
    postProtocol(kOnlineState, {}, onShowOnlineAward);
}

void AwardCommands::setShowOnlineAward() {
    registerPush(kOnlineState, onShowOnlineAward);
}

void AwardCommands::onShowOnlineAward(const Reply& reply) {
    if (!reply.readable()) return;
    const OnlineAwardState state{.result = reply.getIntField("RES"),
                                 .claimable = reply.getIntField("CT") != 0,
                                 .number = reply.getIntField("C"),
                                 .secondsLeft = reply.getIntField("L"),
                                 .flag = reply.getIntField("ND") != 0};
    // The open tab gets every readable answer, even one with nothing to claim. Otherwise the award
    // is only queued, and only in the city: CT 1 with C 3 stores a count of 3, while CT 1 with C 0
    // leaves the queue as it was.
    if (globals().getAwardDlgType() == kOnlineAwardTab) {
        post(kAwardEvent, {AwardEvent::OnlineState, state});
    } else if (state.claimable && state.number > 0 && globals().inCity) {
        CPopWinList& popups = *CPopWinList::getInstance();
        popups.onlineAwardCount = state.number;
        popups.onlineAwardFlag = state.flag;
        popups.onlineAwardPending = true;
    }
}

void AwardCommands::postGetOnlineAward() {
    postProtocol(kClaimOnline, {}, onGetOnlineAward);
}

void AwardCommands::onGetOnlineAward(const Reply& reply) {
    // The fields are read before the check, but the claim is posted only if the reply was
    // readable.
    const OnlineAwardClaim claim{reply.getIntField("RES"), reply.getIntField("C"), reply.getIntField("NAT")};
    if (reply.readable()) post(kAwardEvent, {AwardEvent::OnlineClaimed, claim});
}

void AwardCommands::postShowLoginAward() {
    postProtocol(kLoginState, {}, onShowLoginAward);
}

void AwardCommands::onShowLoginAward(const Reply& reply) {
    post(kAwardEvent, {AwardEvent::LoginState, LoginAwardState{intOr(reply, "CUR", 0), intOr(reply, "IR", 0)}});
}

void AwardCommands::postGetLoginAward() {
    postProtocol(kClaimLogin, {}, onGetLoginAward);
}

void AwardCommands::onGetLoginAward(const Reply& reply) {
    // The payload is the bare result, -1 if RES is missing, so a failed claim still reaches the
    // listeners.
    post(kAwardEvent, {AwardEvent::LoginClaimed, intOr(reply, "RES", -1)});
}

void AwardCommands::postNoticeMainUiHaveAward() {
    postProtocol(kAwardNotice, {}, onNoticeMainUiHaveAward);
}

void AwardCommands::onNoticeMainUiHaveAward(const Reply& reply) {
    // This event carries no data, so listeners of kAwardEvent must cope with a bare post.
    if (reply.readable()) post(kAwardEvent);
}

void AwardCommands::postArenaDayAward() {
    postProtocol(kArenaState, {}, onArenaDayAward);
}

void AwardCommands::onArenaDayAward(const Reply& reply) {
    const ArenaDayAwardState state{reply.getIntField("AF"), reply.getIntField("RES")};
    if (reply.readable()) post(kAwardEvent, {AwardEvent::ArenaState, state});
}

void AwardCommands::postArenaGetAward() {
    postProtocol(kClaimArena, {}, onArenaGetAward);
}

void AwardCommands::onArenaGetAward(const Reply& reply) {
    AwardClaim claim = readClaim(reply);
    // readClaim does not read the rank, so it has to be added before the claim is posted.
    claim.rank = intOr(reply, "RANK", 0);
    post(kAwardEvent, {AwardEvent::ArenaClaimed, claim});
}

void AwardCommands::postShowLuckyAward() {
    postProtocol(kLuckyState, {}, onShowLuckyAward);
}

void AwardCommands::onShowLuckyAward(const Reply& reply) {
    if (reply.readable()) post(kAwardEvent, {AwardEvent::LuckyState, reply.getIntField("RES")});
}

void AwardCommands::postGetLuckyAward() {
    postProtocol(kClaimLucky, {}, onGetLuckyAward);
}

void AwardCommands::onGetLuckyAward(const Reply& reply) {
    post(kAwardEvent, {AwardEvent::LuckyClaimed, readClaim(reply)});
}

void AwardCommands::postGetCDKaward(std::string_view code) {
    postProtocol(kRedeemCode, {{"K", code}}, onGetCDKaward);
}

void AwardCommands::onGetCDKaward(const Reply& reply) {
    if (reply.readable()) post(kAwardEvent, {AwardEvent::CodeRedeemed, readClaim(reply)});
}

}  // namespace oblin
