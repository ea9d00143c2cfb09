/*
 * Keeps the differences between fight modes in one table and acts on them when a fight is won,
 * given up or left. Callers look up the running mode through traitsOf and call its function
 * pointers where they are set. Leaving takes two steps: postSwitchBackToCity asks the server, and
 * followSwitchAnswer changes the scene and informs the screens once the answer is there.
 */
#include "world/battle/FightModes.h"

#include <algorithm>

#include "model/battle/BattleTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "net/commands/InstanceCommands.h"
#include "net/commands/MapCommands.h"
#include "net/commands/PvpCommands.h"
#include "net/commands/TeamFightCommands.h"

namespace oblin {
namespace {

void claimInstanceAward(const InstSucceedMsg& result) {
    InstanceCommands::postGetInsAwardPotocol(result.evaluation);
}

void claimEliteAward(const InstSucceedMsg& result) {
    // The cast drops the fraction: 83.9 seconds are reported as 83.
    InstanceCommands::postGetEliteinsAwardProtocol(result.evaluation, static_cast<int>(result.elapsed));
}

void giveUpDuel() {
    PvpCommands::postHandleOnlinePvpMatch(PvpMatchStep::LeaveFight);
}

void claimTeamAward(const InstSucceedMsg&) {
    TeamFightCommands::postPVE_GetAward(CurPveInstInfo::getInstance()->fightId);
}

constexpr FightModeTraits kOtherModes;
// The columns follow the struct: mode, offersRevive, returnScene, claimAward, postExit.
// ClimbingTower has neither function, so postGivingUp sends nothing for it.
constexpr FightModeTraits kModes[] = {
    {FightMode::Prologue, false, SceneType::MainCity, nullptr, nullptr},
    {FightMode::Instance, true, SceneType::MainCity, claimInstanceAward, InstanceCommands::postExitInstPotocol},
    {FightMode::TownDemon, false, SceneType::TownDemon, claimEliteAward, InstanceCommands::postExitEliteinsProtocol},
    {FightMode::MultiPlayerInstance, true, SceneType::MainCity, claimTeamAward, nullptr},
    {FightMode::OnlinePvp, false, SceneType::OnlinePvpLobby, nullptr, giveUpDuel},
    {FightMode::ClimbingTower, false, SceneType::ClimbingTower, nullptr, nullptr},
    {FightMode::OfflineArena, false, SceneType::OfflineArenaLobby, nullptr, nullptr},
};

}  // namespace

const FightModeTraits& traitsOf(FightMode mode) {
    const auto* traits = std::ranges::find(kModes, mode, &FightModeTraits::mode);
    // A mode without a row gets the struct's defaults, so the result is valid for any mode and,
    // being static, may be kept.
    return traits == std::end(kModes) ? kOtherModes : *traits;
}

void postGivingUp() {
    if (const auto postExit = traitsOf(globals().fightMode).postExit) postExit();
}

void postSwitchBackToCity() {
    player().currentMapId = player().previousMapId;
    MapCommands::postSwitchCJProtocol();
}

void followSwitchAnswer(const NetworkState& answer) {
    // Read before the scene changes, because the fight layer's onExit sets fightMode to None and
    // the checks further down still need the old mode.
    const FightMode mode = globals().fightMode;
    const SceneType target = traitsOf(mode).returnScene;
    if (answer.ok() && target != SceneType::NoSwitch) {
        // Set before showScene: onSwitchCJCompleted ignores further answers while it is true.
        globals().switchPending = true;
        scenes().showScene(target);
        if (mode == FightMode::MultiPlayerInstance) {
            CurPveInstInfo::getInstance()->lobbyOnReturn = true;
            post(kTeamFightLeft, answer);
        }
    }
    if (mode == FightMode::Instance || mode == FightMode::MultiPlayerInstance) {
        post(kFightLeaveAnswered, answer);
        post(kFightLeaveForced);
    }
    if (traitsOf(mode).claimAward) post(kFightLeaveForced);
    // The arena's HUD shows the tip of a refusal and offers its exit again.
    if (mode == FightMode::OfflineArena && !answer.ok()) post(kFightLeaveAnswered, answer);
}

}  // namespace oblin
