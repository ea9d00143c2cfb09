// How a player stands, walks and reels from a hit. Attacks are no states: the skill plays them.
#pragma once

#include "world/entity/StateMachine.h"

namespace oblin {

// A declaration is enough for the references below; Player.h includes this header, so the reverse
// include would be a circle.
class Player;

// Like the others here it has no fields, so one shared instance can serve several players at once.
struct PlayerStateReady final : SharedState<PlayerStateReady, Player> {
    void execute(Player& player) override;
};

struct PlayerStateMove final : SharedState<PlayerStateMove, Player> {
    void execute(Player& player) override;
};

// The light hit: it ends with its animation and needs no landing.
struct PlayerStateBeaten final : SharedState<PlayerStateBeaten, Player> {
    void execute(Player& player) override;
    bool onMessage(Player& player, const Message& message) override;
};

// Slides him back on his feet; if he is dead on landing, he goes straight to PlayerStateDead.
struct PlayerStateHitBack final : SharedState<PlayerStateHitBack, Player> {
    void execute(Player& player) override;
    bool onMessage(Player& player, const Message& message) override;
};

struct PlayerStateHitFly final : SharedState<PlayerStateHitFly, Player> {
    void execute(Player& player) override;
    bool onMessage(Player& player, const Message& message) override;
};

// The landing throws him up once more before he lies down.
struct PlayerStateHitFloat final : SharedState<PlayerStateHitFloat, Player> {
    void execute(Player& player) override;
    bool onMessage(Player& player, const Message& message) override;
};

// Sends the player its own message to stand up, unless he is dead.
struct PlayerStateLieDown final : SharedState<PlayerStateLieDown, Player> {
    void execute(Player& player) override;
    bool onMessage(Player& player, const Message& message) override;
};

struct PlayerStateStandUp final : SharedState<PlayerStateStandUp, Player> {
    void execute(Player& player) override;
    bool onMessage(Player& player, const Message& message) override;
};

struct PlayerStateDead final : SharedState<PlayerStateDead, Player> {
    void execute(Player& player) override;
    bool onMessage(Player& player, const Message& message) override;
};

}  // namespace oblin
