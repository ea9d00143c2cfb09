// A player who fights by touch alone, at a newcomer's pace: one thumb on the stick, the other on the buttons. He goes
// for the nearest monster, uses every skill as soon as it is ready, and never dodges.
//
//   game.startLoggedIn();
//   enterInstance(game, 101);
//   ASSERT_TRUE(FightBot{game}.winInstance());
//   leaveResultScreen(game);
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "support/Game.h"

namespace oblin {
class FightingGameLayer;
class Player;
}  // namespace oblin

namespace oblin::test {

// Sends what the instance list's Enter button does, and waits for the fight's scene. `firstTime` brings its dramas.
void enterInstance(GameClient& game, int instanceId, bool firstTime = true);
// Null outside a fight.
FightingGameLayer* runningBattle();
// The life of each fighter of a duel on this client, the hero's first; empty outside a fight.
std::vector<int> duelLives();
// Watches the tally, presses Back and waits for the city.
void leaveResultScreen(GameClient& game);

class FightBot {
public:
    static constexpr double kLongestFight = 300;

    explicit FightBot(GameClient& game) : game_(game) {}

    bool usesSkills = true;
    // From one decision to the next: a newcomer's pace.
    int reactionFrames = 18;
    // In place of game.step(), for whoever watches or times the frames.
    std::function<void()> stepFrame;

    // Fights, reads dramas, fetches supplies and takes portals until the condition holds, and then lifts his thumbs.
    // False when it has not come true after so many seconds, or the fight is lost first.
    [[nodiscard]] bool playUntil(const std::function<bool()>& condition, double seconds = kLongestFight);
    // Until the result screen opens.
    [[nodiscard]] bool winInstance();
    // From the title card until the way to the city has begun.
    [[nodiscard]] bool winPrologue();

private:
    enum class Thumb { Left, Right };

    void think(const Player& hero);
    void attack(const Player& hero, Vec2 target, float reach);
    void walkTo(const Player& hero, Vec2 point);
    std::optional<int> readySkillSlot(const Player& hero) const;

    // Holds the stick toward the gap, and lets go once the hero should have covered it.
    void steer(Vec2 gap);
    void hold(Thumb thumb, Vec2 point);
    void lift(Thumb thumb);
    void tap(Vec2 point);
    void liftBoth();
    void passFrame();

    GameClient& game_;
    std::array<std::optional<Vec2>, 2> thumbs_;
    std::array<int, 5> skillReadyAt_{};  // frames
    int frame_ = 0;
    int stickLetGoAt_ = -1;
};

}  // namespace oblin::test
