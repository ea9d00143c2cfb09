/*
 * Takes a team's fight from its start through the monster waves and sync records to the awards and
 * the return to the city. The monster push stores the fight's id and waves in the shared
 * CurPveInstInfo, awards are added there, and the end push takes the id from it to leave the
 * battle. The pushes have to be registered before the server sends them.
 */
#include "net/commands/TeamFightCommands.h"

#include <bit>

#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "net/Command.h"
#include "net/commands/AwardReaders.h"
#include "net/commands/FighterReaders.h"
#include "net/commands/MapCommands.h"
#include "net/commands/SyncRecords.h"

namespace oblin {
namespace {

enum Command {
    kStart = 2213,
    kMonsters = 2214,
    kStartWave = 2215,
    kSync = 2217,
    kAward = 2218,
    kLeaveBattle = 2219,
    kEventEnded = 2220,
};

CurPveInstInfo& fight() {
    return *CurPveInstInfo::getInstance();
}

void getPveMonsterList(const Reply& reply) {
    fight().clear();
    for (const Fields& entry : reply.getArrayField("ML")) {
        PVEMonsterSingle monster;
        // No wave is taken from the entry here, so waveIndex must be settled by this call before
        // the monster is filed under it.
        readMonsterValues(entry, monster);
        entry.take("RID", monster.resourceId);
        entry.take("NAME", monster.name);
        fight().add(monster.waveIndex, monster);
    }
}

}  // namespace

void TeamFightCommands::postPVE_Start(int roomId) {
    // The server expects the bits of the float in an integer field.
    constexpr float kWindowWidth = 800;
    // The bits of 800 are 0x44480000, so WS goes out as 1145569280 and not as 800.
    postProtocol(kStart, {{"RID", roomId}, {"WS", std::bit_cast<int>(kWindowWidth)}}, onPVE_Start);
}

void TeamFightCommands::onPVE_Start(const Reply& reply) {
    post(kTeamEvent, {TeamEvent::StartAnswered, reply.getIntField("RES")});
}

void TeamFightCommands::postPVESwitchCJProtocol() {
    MapCommands::postMapSwitch(player().currentMapId, onPVESwitchCJCompleted);
}

void TeamFightCommands::onPVESwitchCJCompleted(const Reply& reply) {
    if (reply.readable()) post(kTeamEvent, {TeamEvent::MapSwitched, reply.getIntField("res")});
}

void TeamFightCommands::postPVE_StartAI(int waveIndex, int fightId) {
    postProtocol(kStartWave, {{"UIID", fightId}, {"INDEX", waveIndex}});
}

void TeamFightCommands::post_CtoS_MoveOrAttack(const OnlineSyncData& record) {
    postSyncRecord(kSync, record);
}

void TeamFightCommands::postPVE_GetAward(int fightId) {
    postProtocol(kAward, {{"UIID", fightId}}, onPVE_GetAward);
}

void TeamFightCommands::onPVE_GetAward(const Reply& reply) {
    if (!reply.readable()) return;
    // A refused award still posts AwardsArrived below, with the stored awards unchanged.
    if (reply.getIntField("RES") == 0) {
        for (const auto& [goodsId, count] : convertGoods(reply, "AWARD", 0)) {
            // The count is assigned and not added, so a reply that arrives twice with 5 of one
            // item leaves 5.
            fight().awards[goodsId] = {.goodsId = goodsId, .count = count};
        }
    }
    post(kTeamEvent, NotifyData(TeamEvent::AwardsArrived));
}

void TeamFightCommands::postPVE_LeaveBattle(int fightId) {
    postProtocol(kLeaveBattle, {{"UIID", fightId}});
}

void TeamFightCommands::postPVE_Get_MonstersInfo() {
    registerPush(kMonsters, onPVE_Get_MonstersInfo);
}

void TeamFightCommands::onPVE_Get_MonstersInfo(const Reply& reply) {
    // The room would start the fight with the waves of the last one.
    if (!reply.readable()) return;
    // Every later request of the fight sends the id back, so one that is missing leaves the known one.
    reply.update("UIID", fight().fightId);
    getPveMonsterList(reply);
    post(kTeamEvent, NotifyData(TeamEvent::MonstersArrived));
}

void TeamFightCommands::post_StoC_MoveOrAttack() {
    registerPush(kSync, on_StoC_MoveOrAttack);
}

void TeamFightCommands::on_StoC_MoveOrAttack(const Reply& reply) {
    post(kTeamSyncArrived, decodeSyncDataPacket(reply));
}

void TeamFightCommands::postPVE_ActiveEnd() {
    registerPush(kEventEnded, onPostPVE_ActiveEnd);
}

void TeamFightCommands::onPostPVE_ActiveEnd(const Reply& reply) {
    if (!reply.readable()) return;
    globals().switchPending = true;
    // The id stored by the monster push is used, as nothing is read from this one.
    postPVE_LeaveBattle(fight().fightId);
    // The map has to be set back first, because its id is what the switch request below sends. The
    // city is shown once that request is answered, whatever the answer holds.
    player().currentMapId = player().previousMapId;
    MapCommands::postMapSwitch(player().currentMapId, [](const Reply&) { scenes().showScene(SceneType::MainCity); });
}

}  // namespace oblin
