/*
 * Sends the requests of the small account features and turns their replies into events. A post
 * method pairs a command number with a handler, which reads the reply by key, stores what must
 * outlast it in the player, CVIPInfo or CurActivityInfo, and then posts the result. Stamina links
 * two of these paths: a successful purchase stores the day's count, from which the next offer is
 * worked out locally.
 */
#include "net/commands/AccountCommands.h"

#include <algorithm>

#include "base/Log.h"
#include "core/SQLiteManager.h"
#include "model/account/AccountRecords.h"
#include "model/account/CVIPInfo.h"
#include "model/activity/CurActivityInfo.h"
#include "model/city/CityTopics.h"
#include "model/player/CPersonalInfo.h"
#include "net/Command.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

enum Command {
    kTitles = 40,
    kWearTitle = 41,
    kBuyStamina = 175,
    kGoldRuneState = 200,
    kUseGoldRune = 201,
    kVipState = 1500,
    kVipAward = 1501,
    kJoinCamp = 1701,
    kGuildWarState = 3226,
    kPvpState = 5006,
};

// With a limit of 5 and 2 already bought, this prices purchase number 3 and reports 3 left. At the
// limit it returns a default ThewInfo, and so it does above the limit, where check() also gets a
// message.
ThewInfo staminaOffer(const CPersonalInfo& me) {
    const int limit =
        db().first("SELECT BUY_STRENGTH_LIMIT FROM tbl_buy_strength_times WHERE VIP_LEVEL=@level", me.vipLevel)
            .getInt(0);
    const int bought = std::max(me.staminaPurchasesToday, 0);  // kMissingInt would overflow below
    if (!check(bought <= limit, "more stamina was bought than the VIP level allows") || bought == limit) return {};

    // The price depends on which purchase of the day it is, and the row wanted is that of the next
    // one.
    const auto price =
        db().first("SELECT ADD_STRENGTH, YUANBAO_COST FROM tbl_buy_strength WHERE BUY_INDEX=@index", bought + 1);
    return {.purchasesLeft = limit - bought,
            .yuanbaoCost = price.getInt("YUANBAO_COST"),
            .staminaGained = price.getInt("ADD_STRENGTH")};
}

// Holds the two keys that the state reply and the use reply have in common; each handler adds its
// own. A missing key leaves kMissingInt in the record.
GoldRuneInfo readGoldRune(const Reply& reply) {
    return {.usesLeft = reply.getIntField("NUMBERS"), .yuanbaoCost = reply.getIntField("YBCOST")};
}

void applyOpenState(const Reply& reply, TimedActivity activity, ActivityStateEvent event) {
    // A missing "res" reads as kMissingInt, so an unreadable reply also ends here, without an
    // event.
    if (reply.getIntField("res") != 0) return;
    const int state = reply.getIntField("st");
    // Any other state leaves the stored flag as it was, but is still passed on in the event below.
    if (state == kActivityRunning || state == kActivityStopped) {
        CurActivityInfo::getInstance()->running.set(activity, state == kActivityRunning);
    }
    post(kActivityStateChanged, {event, state});
}

}  // namespace

void AccountCommands::postJoinCamp(int campId) {
    postProtocol(kJoinCamp, {{"CAMP_ID", campId}}, onJoinCamp);
}

void AccountCommands::onJoinCamp(const Reply& reply) {
    const CampResult joined{reply.getIntField("RES"), reply.getIntField("CAMP_ID")};
    postData(kCampEvent, CampEvent::Joined, ifReadable(reply, joined));
}

// Uses only the player's record and the local database, so it sends no request.
void AccountCommands::postInitBuyThew() {
    post(kCityHudEvent, {CityHudEvent::StaminaOffer, staminaOffer(player())});
}

void AccountCommands::postBuyThew() {
    postProtocol(kBuyStamina, {}, onBuyThew);
}

void AccountCommands::onBuyThew(const Reply& reply) {
    const ThewInfo purchase{.result = reply.getIntField("RES"), .fromServer = true};
    // staminaOffer reads this count. A failed purchase must not touch it, or the next offer would
    // show the wrong price and number left.
    if (purchase.result == 0) player().staminaPurchasesToday = reply.getIntField("ST_T");
    postData(kCityHudEvent, CityHudEvent::StaminaBought, ifReadable(reply, purchase));
}

void AccountCommands::postGetVIPInfo() {
    postProtocol(kVipState, {}, onGetVIPInfoCompleted);
}

void AccountCommands::onGetVIPInfoCompleted(const Reply& reply) {
    const Outcome outcome = kSuccessOrNothing.read(reply);
    // A failed reply leaves the earlier VIP data in place, while the outcome is posted either way.
    if (outcome.ok()) {
        CVIPInfo& vip = *CVIPInfo::getInstance();
        vip.rechargedYuanbao = reply.getIntField("YB");
        vip.level = reply.getIntField("VIP");
        vip.awardAvailable = reply.getIntField("CT") == 1;
        // Widened before adding, because the level comes from the server and INT_MAX + 1 would
        // overflow an int.
        const auto next = db().first("select * from tbl_vip_init where LEVEL=@level", std::int64_t{vip.level} + 1);
        // Without a row for the next level, the previous threshold stays.
        if (next) vip.nextLevelYuanbao = next.getInt("YB");
    }
    postState(kVipInfoAnswered, outcome);
}

void AccountCommands::postGetVIPAward() {
    postProtocol(kVipAward, {}, onGetVIPAwardCompleted);
}

void AccountCommands::onGetVIPAwardCompleted(const Reply& reply) {
    postState(kVipAwardAnswered, kSuccessOrNothing.read(reply));
}

void AccountCommands::postGetGoldRuneInfo() {
    postProtocol(kGoldRuneState, {}, onGetGoldRuneInfo);
}

void AccountCommands::onGetGoldRuneInfo(const Reply& reply) {
    GoldRuneInfo rune = readGoldRune(reply);
    rune.coins = reply.getIntField("GOLDS");
    rune.usesAtNextVip = reply.getIntField("NEXT_VIP_NUM");
    postData(kGoldRuneEvent, GoldRuneEvent::State, ifReadable(reply, rune));
}

void AccountCommands::postUseGoldRune() {
    // One use per request. In the reply the same key carries the uses that are left.
    postProtocol(kUseGoldRune, {{"NUMBERS", 1}}, onUseGoldRune);
}

void AccountCommands::onUseGoldRune(const Reply& reply) {
    GoldRuneInfo rune = readGoldRune(reply);
    rune.result = reply.getIntField("RES");
    postData(kGoldRuneEvent, GoldRuneEvent::Used, ifReadable(reply, rune));
}

void AccountCommands::postGetTitleListPotocol() {
    postProtocol(kTitles, {}, onGetTitleCompleted);
}

void AccountCommands::onGetTitleCompleted(const Reply& reply) {
    const Outcome outcome = kSuccessOrUnknown.read(reply);
    // The list is replaced as a whole, and only on success, so a failed reply keeps the titles
    // already known.
    if (outcome.ok())
        player().ownedTitles = readList(reply, "TS", [](const Fields& title) { return title.getIntField("ID"); });
    postState(kTitlesAnswered, outcome);
}

void AccountCommands::postChangeTitlePotocol(int titleId) {
    postProtocol(kWearTitle, {{"T", titleId}}, onChangeTitleCompleted);
}

void AccountCommands::onChangeTitleCompleted(const Reply& reply) {
    // Code 0 is paired with 0 and code 1 with 6, the number that goes out with the event.
    static constexpr ResultMap kCodes{{{0, 0}, {1, 6}}, kUnknownFailure};
    postState(kTitleChangeAnswered, kCodes.read(reply));
}

void AccountCommands::postActivityGetOpenState_Pvp() {
    // No handler is given here. The reply reaches onActivityGetOpenState_Pvp only through the push
    // registration below, which therefore has to come first.
    postProtocol(kPvpState);
}

void AccountCommands::postPushActivityGetOpenState_Pvp() {
    registerPush(kPvpState, onActivityGetOpenState_Pvp);
}

void AccountCommands::onActivityGetOpenState_Pvp(const Reply& reply) {
    applyOpenState(reply, TimedActivity::OnlinePvp, ActivityStateEvent::OnlinePvp);
}

void AccountCommands::postActivityGetOpenState_FactionFighting() {
    // Unlike the PvP request, this one names its handler, and the push registration below uses the
    // same function. Both routes thus update the flag and post the event alike.
    postProtocol(kGuildWarState, {}, onActivityGetOpenState_FactionFighting);
}

void AccountCommands::postPushActivityGetOpenState_FactionFighting() {
    registerPush(kGuildWarState, onActivityGetOpenState_FactionFighting);
}

void AccountCommands::onActivityGetOpenState_FactionFighting(const Reply& reply) {
    applyOpenState(reply, TimedActivity::GuildWar, ActivityStateEvent::GuildWar);
}

}  // namespace oblin
