/*
 * Runs the online duel from the lobby through matching to the fight, and lends its match and sync
 * handlers to the guild war under separate commands. setPushOnlinePvp has to come first, since
 * match steps are sent without a handler and answered through its listeners. A found match fills
 * Arena_OnlinePvpInfo, a granted switch to the arena map opens the fight scene, and sync records
 * then carry the fight. The match result is kept in ArenaHandleData, and a win or loss is copied
 * to the globals.
 */
#include "net/commands/PvpCommands.h"

#include <algorithm>
#include <charconv>

#include "base/Saturate.h"
#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "model/city/CPlayersInfo.h"
#include "model/player/CPersonalInfo.h"
#include "net/Command.h"
#include "net/commands/AwardReaders.h"
#include "net/commands/FighterReaders.h"
#include "net/commands/MapCommands.h"
#include "net/commands/SyncRecords.h"

namespace oblin {
namespace {

enum Command {
    kGuildWarMatchFound = 3212,
    kGuildWarSync = 3213,
    kLobby = 5000,
    kBuyFight = 5001,
    kMatch = 5002,
    kBeginStrike = 5003,
    kMatchFound = 5004,
    kSync = 5005,
};

Arena_OnlinePvpInfo& lobby() {
    return *Arena_OnlinePvpInfo::getInstance();
}

ArenaHandleData& match() {
    return *ArenaHandleData::getInstance();
}

// The ids are the keys of the elements: [{"1001": 0}, {"1002": 0}].
std::vector<int> readPlayerIds(const Reply& reply) {
    std::vector<int> ids;
    for (const Fields& entry : reply.getArrayField("UID")) {
        for (const std::string_view key : entry.keys()) {
            if (int unused = 0; !entry.take(key, unused)) continue;
            // from_chars leaves its target untouched when the key does not start with a number:
            // "1001" gives 1001, while "abc" keeps the -1 it was created with.
            std::from_chars(key.data(), key.data() + key.size(), ids.emplace_back(-1));
        }
    }
    return ids;
}

}  // namespace

void switchToArenaMap(ReplyHandler onAnswer) {
    CPersonalInfo& person = player();
    // Copied before the lines below change them, so that a refusal can restore all three.
    const int current = person.currentMapId, previous = person.previousMapId, instance = person.currentInstanceId;
    // A second try after a refusal must not take the arena for the city.
    if (person.currentMapId != kArenaFightMapId) person.previousMapId = person.currentMapId;
    person.currentMapId = person.currentInstanceId = kArenaFightMapId;
    MapCommands::postMapSwitch(kArenaFightMapId, [=, onAnswer = std::move(onAnswer)](const Reply& reply) {
        // Refused, the player stays where he was: in the lobby, with the city as the map to build afterwards.
        if (reply.getIntField("res", -1) != 0) {
            // A reply without "res" reads as -1 and also lands here. The player is fetched again,
            // since naming the outer reference would make [=] copy the whole object into the
            // lambda.
            CPersonalInfo& person = player();
            person.currentMapId = current;
            person.previousMapId = previous;
            person.currentInstanceId = instance;
            globals().fightMode = FightMode::None;
        }
        onAnswer(reply);
    });
}

void PvpCommands::postGetOnlinePvpInfo() {
    postProtocol(kLobby, {}, onGetOnlinePvpInfo);
}

void PvpCommands::onGetOnlinePvpInfo(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 52}, {2, 53}, {3, 54}}, kUnknownFailure};
    const Outcome outcome = kCodes[reply.getIntField("RES")];
    if (outcome.ok()) {
        reply.update("VC", lobby().victories);
        reply.update("HV", lobby().honour);
        reply.update("C", lobby().fightsLeft);
        reply.update("T", lobby().purchases);
    }
    postState(kPvpInfoAnswered, outcome);
}

void PvpCommands::postBuyOnlinePvpCount() {
    postProtocol(kBuyFight, {}, onBuyOnlinePvpCount);
}

void PvpCommands::onBuyOnlinePvpCount(const Reply& reply) {
    static constexpr ResultMap kCodes{{{0, 0}, {1, 27}, {2, 39}}, kUnknownFailure};
    const Outcome outcome = kCodes[reply.getIntField("RES")];
    // Counted up here, as the reply is read for its result code only.
    if (outcome.ok()) lobby().purchases = successor(lobby().purchases);
    postState(kPvpFightBought, outcome);
}

void PvpCommands::postBeginOnlinePvpStrike() {
    postProtocol(kBeginStrike, {}, onBeginOnlinePvpStrike);
}

void PvpCommands::onBeginOnlinePvpStrike(const Reply& reply) {
    postState(kPvpStrikeBegun, kSuccessOrUnknown[reply.getIntField("RES")]);
}

void PvpCommands::setPushOnlinePvp() {
    registerPush(kMatchFound, onSucceedOnlinePvpMatch);
    registerPush(kSync, onSyncOnlinePvpData);
    registerPush(kMatch, onHandleOnlinePvpMatch);
}

void PvpCommands::removePushOnlinePvp() {
    // Has to match what setPushOnlinePvp registers. The guild war's two commands are not among
    // them and stay registered.
    for (const int command : {kMatchFound, kSync, kMatch}) unregisterPush(command);
}

void PvpCommands::postFacFtingReloadPlayersInfo() {
    // The same handler as for the online duel, so a guild war match also resets and refills
    // Arena_OnlinePvpInfo.
    registerPush(kGuildWarMatchFound, onSucceedOnlinePvpMatch);
}

void PvpCommands::setPushGuildWarSync() {
    registerPush(kGuildWarSync, onSyncOnlinePvpData);
}

void PvpCommands::postHandleOnlinePvpMatch(PvpMatchStep step) {
    // The offline arena leaves its result in the same record, and the last match may still send its end or its
    // ready record after the lobby has been entered.
    if (step == PvpMatchStep::StartMatching) {
        match().result = ArenaHandleData::kUndecided;
        globals().pvpMatchResult = PvpMatchResult::None;
        globals().pvpPeerReady = false;
    }
    postProtocol(kMatch, {{"T", static_cast<int>(step)}});
}

void PvpCommands::onHandleOnlinePvpMatch(const Reply& reply) {
    // The fight would take a damaged frame for its end and stop taking input.
    if (!reply.readable()) return;
    ArenaHandleData& state = match();
    state.playerIds = readPlayerIds(reply);
    state.awards = countsOf(convertGoods(reply, "AWARD"));
    state.awardKind = ArenaHandleData::AwardKind::Honour;
    // While the result is neither won nor lost, pvpMatchResult keeps its value.
    reply.update("R", state.result);
    if (state.result == ArenaHandleData::kWon) globals().pvpMatchResult = PvpMatchResult::Won;
    if (state.result == ArenaHandleData::kLost) globals().pvpMatchResult = PvpMatchResult::Lost;
    post(kPvpMatchChanged, state);
}

void PvpCommands::onSucceedOnlinePvpMatch(const Reply& reply) {
    // The lobby would start a fight against nobody.
    if (!reply.readable()) return;
    Arena_OnlinePvpInfo& info = lobby();
    // Starts the record over with only purchases and ownLife carried across; the right side is
    // built before the assignment, so both can still be read. The opponents of the last match go,
    // and the other lobby numbers return to their defaults.
    info = {.purchases = info.purchases, .ownLife = info.ownLife};
    for (const Fields& entry : reply.getArrayField("USRS")) {
        OtherPlayerInitInfo fighter{readRival(entry, Reading::Strict), entry.strictInt("POS", -1), readSkillIds(entry)};
        fighter.entity.kind = AttributeKind::PvpEnemy;
        entry.take("TT", fighter.entity.titleId);

        const int id = fighter.entity.roleId;
        // With own id 7 and entries 7, 9, 9, the first gives start position and life, the second
        // becomes an opponent and the third is dropped as already known.
        if (id == player().uid) {
            info.ownStartPosition = fighter.startPosition;
            info.ownLife = fighter.entity.life;
        } else if (std::ranges::none_of(info.opponents,
                                        [id](const auto& known) { return known.entity.roleId == id; })) {
            info.opponents.push_back(std::move(fighter));
        }
    }
    post(kPvpMatchFound);
}

void PvpCommands::postPVPSwitchCJProtocol() {
    switchToArenaMap(onPVPSwitchCJCompleted);
}

// A refusal is told, or the lobby would wait for ever with its buttons off.
void PvpCommands::onPVPSwitchCJCompleted(const Reply& reply) {
    // On success the scene change is the only sign: kMapSwitchAnswered is not posted and the
    // reply's players are not read. On a refusal switchToArenaMap has already restored the map
    // ids.
    if (reply.readable() && reply.getIntField("res") == 0) return scenes().showScene(SceneType::OnlinePvpFight);
    postState(kMapSwitchAnswered, MapCommands::readMapSwitch(reply));
}

void PvpCommands::postPVPFightReady(int flag) {
    // Shares kSync with the sync records but sends only a flag, and names a handler of its own for
    // the answer.
    postProtocol(kSync, {{"FLAG", flag}}, onPVPFightReady);
}

void PvpCommands::onPVPFightReady(const Reply& reply) {
    if (reply.readable()) post(kPvpFightReady);
}

bool PvpCommands::postSyncOnlinePvpData(const OnlineSyncData& record, PvpSyncMode mode) {
    switch (mode) {
        case PvpSyncMode::OnlinePvp: return postSyncRecord(kSync, record);
        case PvpSyncMode::GuildWar: return postSyncRecord(kGuildWarSync, record);
    }
    // Reached only with a mode outside the two above: nothing is sent, and the result just tells
    // whether the record has news.
    return record.hasNews();
}

void PvpCommands::onSyncOnlinePvpData(const Reply& reply) {
    const OnlineSyncData record = decodeSyncDataPacket(reply);
    // Readiness arrives as a special value in x. The flag stays set until it is cleared, as
    // StartMatching does, and the record is posted like the others, so listeners meet the marker
    // too.
    if (record.x == OnlineSyncData::kReadyMarker) globals().pvpPeerReady = true;
    post(kPvpSyncArrived, record);
}

}  // namespace oblin
