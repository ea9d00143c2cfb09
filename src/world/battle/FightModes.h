// What differs between the kinds of fight when one ends or is left.
#pragma once

#include "core/GlobalManager.h"
#include "core/SceneManager.h"

namespace oblin {

struct InstSucceedMsg;

struct FightModeTraits {
    FightMode mode = FightMode::None;
    bool offersRevive = true;
    // Where an accepted map switch leads; NoSwitch where the fight's own layers see to that.
    SceneType returnScene = SceneType::NoSwitch;
    // Null where no result screen of an instance is shown.
    void (*claimAward)(const InstSucceedMsg& result) = nullptr;
    // Tells the server that the hero gives up; null where the fight has a way of its own.
    void (*postExit)() = nullptr;
};

const FightModeTraits& traitsOf(FightMode mode);

// By the running fight's postExit, if it has one.
void postGivingUp();
// Asks the server for the map that the hero came from; kMapSwitchAnswered follows.
void postSwitchBackToCity();
// Goes to the fight's return scene when the server agrees, and tells the HUD and the result screen either way.
void followSwitchAnswer(const NetworkState& answer);

}  // namespace oblin
