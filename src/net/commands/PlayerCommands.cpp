/*
 * Keeps the player's own data, main hero and function list in step with the server, partly through
 * pushes and partly through requests with a handler. What a message brings goes into the shared
 * player object first, and a topic is posted afterwards. An unreadable reply is posted too, so a
 * waiting screen still gets an answer. Where an answer arrives as a push, as with the guide step,
 * the listener has to be registered before the request is sent.
 */
#include "net/commands/PlayerCommands.h"

#include "core/GlobalManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "model/popup/CPopWinList.h"
#include "net/Command.h"
#include "net/commands/Readers.h"
#include "net/commands/UserInfoReader.h"

namespace oblin {
namespace {

enum Command {
    kDataChanged = 4,
    kFunctionState = 20,
    kWaitingFunctions = 21,
    kFunctionList = 26,
    kEquipment = 32,
    kGiftBag = 138,
    kGuideStep = 3100,
    kAttributeDetails = 3300,
    kFightAttributes = 3301,
};

/// A push never adds it to the function map: its opening asks the player to choose a camp.
constexpr int kCampFunction = 1;

PlayerChange applyDataChange(const Reply& reply, CPersonalInfo& me) {
    const Fields data = reply.at("UDATA");
    data.update("YUANBAO", me.yuanbao);
    data.update("YUELI", me.yueli);
    data.update("COIN", me.coin);
    data.update("STRENGTH", me.stamina);
    data.update("REPUTATION", me.reputation);
    data.update("REPU_LEVEL", me.reputationLevel);

    // One push can change several values, but only one change is reported, and the later check
    // wins: Level over VipLevel over FightPower. A push that updates both fight power and level
    // stores both and returns Level.
    PlayerChange change = PlayerChange::None;
    // The old value is taken before update overwrites it, because previousFightPower needs it.
    if (const int before = me.fightPower; data.update("TOTAL_FIGHT_POWER", me.fightPower)) {
        me.previousFightPower = before;
        change = PlayerChange::FightPower;
    }
    if (reply.update("UPDATA.LVIP", me.vipLevel)) change = PlayerChange::VipLevel;  // the server's spelling

    // Without a main hero the ROLE part is skipped, while the values above are already applied.
    if (CRoleInfo* hero = me.mainHero()) {
        const Fields role = reply.at("ROLE");
        role.update("ID", hero->id);
        if (role.update("LEVEL", hero->level)) change = PlayerChange::Level;
        readHeroAttributes(role, Reading::Converting, *hero);
    }
    return change;
}

RoleAttributeDetails readDetails(const Fields& info) {
    RoleAttributeDetails details{.titleId = info.getIntField("TI")};
    DynamicEntityInfo& stats = details.stats;
    stats.level = info.getIntField("LV", 0);  // sent as a double, and a missing one of those truncates to 0
    stats.life = info.getIntField("LF");
    stats.ratingValues = {.antiCrit = info.getDoubleField("ANOBV"),
                          .crit = info.getDoubleField("OBV"),
                          .toughness = info.getDoubleField("TOUV"),
                          .hit = info.getDoubleField("HITV"),
                          .dodge = info.getDoubleField("DODV"),
                          .resist = info.getDoubleField("RESIV"),
                          .pierce = info.getDoubleField("PIEV"),
                          .critDamage = info.getDoubleField("BSV")};
    readAttackAndDefence(info, Reading::Overwriting, stats);
    return details;
}

}  // namespace

void PlayerCommands::postPushUInfoChange() {
    registerPush(kDataChanged, onPushCompleteUInfoChageResp);
}

void PlayerCommands::onPushCompleteUInfoChageResp(const Reply& reply) {
    const PlayerChange change = applyDataChange(reply, player());
    post(kPlayerDataChanged, {reply.readable() ? PlayerDataEvent::Changed : PlayerDataEvent::Unreadable, change});
}

void PlayerCommands::postPushNoticeNewGuide() {
    registerPush(kGuideStep, onPushNoticeNewGuideCompleted);
}

void PlayerCommands::postNoticeNewGuide() {
    // No handler goes along: the answer comes to the listener set by postPushNoticeNewGuide, under
    // the same command.
    postProtocol(kGuideStep);
}

void PlayerCommands::onPushNoticeNewGuideCompleted(const Reply& reply) {
    post(kGuideStepPushed, NotifyData(reply.getIntField("ID", -1)));
}

void PlayerCommands::postPushUpdateGiftBagProtocol() {
    registerPush(kGiftBag, onPushUpdateGiftBagResp);
}

void PlayerCommands::onPushUpdateGiftBagResp(const Reply& reply) {
    if (!reply.readable()) return post(kGiftBagQueued);
    // A gift bag whose id is already queued keeps its first "gid".
    CPopWinList::getInstance()->giftBags.try_emplace(reply.getIntField("id"), reply.getIntField("gid"));
    postState(kGiftBagQueued, 0);
}

void PlayerCommands::postPushUpdateFuncsProtocol() {
    // The listener stands before the request goes out, since a push may follow it at once.
    registerPush(kFunctionState, onPushUpdateFuncsResp);
    postGetFunctionListProtocol();
}

void PlayerCommands::onPushUpdateFuncsResp(const Reply& reply) {
    const FunctionState function{intOr(reply, "id", -1), intOr(reply, "status", -1)};
    std::map<int, CFunctionInfo>& functions = player().functions;
    // A known function is updated whatever its id; an unknown one is added only if the push names
    // an id other than the camp's. So an unknown 5 is added, an unknown 1 is not, and the -1 of a
    // missing id does not become a new key.
    if (functions.contains(function.id) || (function.id != kCampFunction && reply.has("id"))) {
        functions[function.id].status = function.status;
    }
    // Set even if the camp function is not in the map, since the check above does not add it.
    if (function.id == kCampFunction && function.status == kFunctionOpen) globals().campChoicePending = true;
    post(kFunctionChanged, function);
}

void PlayerCommands::postGetFunctionListProtocol() {
    postProtocol(kFunctionList);
}

void PlayerCommands::onGetFunctionListCompleted(const Reply& reply) {
    if (!reply.readable()) return post(kFunctionListAnswered);
    // Replaces the whole map, so functions absent from the list disappear.
    player().functions = getFuncMap(reply, "FS");
    postState(kFunctionListAnswered, 0);
}

void PlayerCommands::postGetFuncOpenStateProtocol() {
    std::vector<Body> waiting;
    // With nothing waiting the request still goes out, with an empty list.
    for (const auto& [id, function] : player().functions) {
        if (function.status == kFunctionWaiting) waiting.push_back({{"id", id}});
    }
    postProtocol(kWaitingFunctions, {{"FUNCTIONS", waiting}}, onGetFuncOpenStateCompleted);
}

void PlayerCommands::onGetFuncOpenStateCompleted(const Reply& reply) {
    static constexpr ResultMap kCodes{{{1, 0}, {2, 22}, {3, 3}}, kUnknownFailure};  // here 1 is success
    // 2 is reported as state 22 and not as success, yet its function states are taken over as
    // well.
    if (const int result = reply.getIntField("RES"); result == 1 || result == 2) {
        std::map<int, CFunctionInfo>& functions = player().functions;
        for (const auto& [id, function] : getFuncMap(reply, "FUNC_STATE")) {
            // Only the status is copied; the check keeps operator[] from creating functions the
            // player does not have.
            if (functions.contains(id)) functions[id].status = function.status;
        }
    }
    postState(kFunctionStatesAnswered, kCodes.read(reply));
}

void PlayerCommands::postGetEquipmentInfo() {
    postProtocol(kEquipment, {}, onGetEquipmentInfoCompleted);
}

void PlayerCommands::onGetEquipmentInfoCompleted(const Reply& reply) {
    const Outcome outcome = kSuccessOrNothing.read(reply, "res");
    // The hero is looked up when the answer arrives; without one the outcome is posted but nothing
    // is stored.
    if (CRoleInfo* hero = player().mainHero(); hero && outcome.ok()) hero->equipment = getEquipmentInfo(reply);
    postState(kEquipmentAnswered, outcome);
}

void PlayerCommands::postUpdateRoleAttributeInfo(int uid) {
    postProtocol(kAttributeDetails, {{"UID", uid}}, onUpdateRoleAttributeInfo);
}

void PlayerCommands::onUpdateRoleAttributeInfo(const Reply& reply) {
    const RoleAttributeDetails details = reply.readable() ? readDetails(reply.at("IF")) : RoleAttributeDetails{};
    const bool refused = reply.readable() && reply.getIntField("RES") != 0;
    // Listeners meet three cases: the details, default details for an unreadable reply, and null
    // for a refusal, which includes a missing RES. The details are a local, so the pointer is good
    // only until this handler returns.
    postData(kRoleAttributesAnswered, kRoleAttributesAnswered.id, refused ? nullptr : &details);
}

void PlayerCommands::postUpdateRoleFightInfo(int purpose) {
    postProtocol(kFightAttributes, {{"F", purpose}}, onUpdateRoleFightInfo);
}

void PlayerCommands::onUpdateRoleFightInfo(const Reply& reply) {
    DynamicEntityInfo stats;
    if (reply.readable()) {
        // A refusal ends here, unposted and without effect, while an unreadable reply posts
        // default numbers and leaves the player alone.
        if (reply.getIntField("res") != 0) return;
        const Fields info = reply.at("IF");
        readFighterStats(info, Reading::Overwriting, stats);
        stats.fightLife = info.getIntField("LF");  // negative when missing, which leaves the hero's own life
        stats.reviveCount = info.getIntField("FH");
        player().updateRoleFightInfo(stats);
    }
    post(kFightAttributesAnswered, {kFightAttributesAnswered.id, stats});
}

}  // namespace oblin
