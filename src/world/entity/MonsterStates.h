// How a monster stands, attacks, reels from a hit and dies. Lengths and times come from the fight constants.
#pragma once

#include "world/entity/StateMachine.h"

namespace oblin {

class Monster;

// The resting state, to which the reactions of a living monster return. Like the other states it
// has no fields and gets the monster with each call, so anything that must last belongs in the
// monster.
struct MonsterStateReady final : SharedState<MonsterStateReady, Monster> {
    void execute(Monster& monster) override;
};

// Has no message of its own to wait for; the walk goes to the target already stored in the
// monster.
struct MonsterStateMove final : SharedState<MonsterStateMove, Monster> {
    void execute(Monster& monster) override;
};

struct MonsterStateAttack final : SharedState<MonsterStateAttack, Monster> {
    void execute(Monster& monster) override;
    bool onMessage(Monster& monster, const Message& message) override;
};

struct MonsterStateBeaten final : SharedState<MonsterStateBeaten, Monster> {
    void execute(Monster& monster) override;
    bool onMessage(Monster& monster, const Message& message) override;
};

// Ends with the slide's MonsterLanded, so the end of the hurt pose does not free the monster
// early.
struct MonsterStateHitBack final : SharedState<MonsterStateHitBack, Monster> {
    void execute(Monster& monster) override;
    bool onMessage(Monster& monster, const Message& message) override;
};

// Landing leads to LieDown, for the living and the dead alike.
struct MonsterStateHitFly final : SharedState<MonsterStateHitFly, Monster> {
    void execute(Monster& monster) override;
    bool onMessage(Monster& monster, const Message& message) override;
};

struct MonsterStateHitFloat final : SharedState<MonsterStateHitFloat, Monster> {
    void execute(Monster& monster) override;
    bool onMessage(Monster& monster, const Message& message) override;
};

// May enter itself again while a dead body is still too high.
struct MonsterStateLieDown final : SharedState<MonsterStateLieDown, Monster> {
    void execute(Monster& monster) override;
    bool onMessage(Monster& monster, const Message& message) override;
};

struct MonsterStateStandUp final : SharedState<MonsterStateStandUp, Monster> {
    void execute(Monster& monster) override;
    bool onMessage(Monster& monster, const Message& message) override;
};

struct MonsterStateDeadLieDown final : SharedState<MonsterStateDeadLieDown, Monster> {
    void execute(Monster& monster) override;
    bool onMessage(Monster& monster, const Message& message) override;
};

// The last state: floating and lying down refuse to start once the action is Dead.
struct MonsterStateDead final : SharedState<MonsterStateDead, Monster> {
    static void preload();
    void execute(Monster& monster) override;
    bool onMessage(Monster& monster, const Message& message) override;
};

}  // namespace oblin
