// Carries out the decisions of a monster's AI, frame by frame, and asks for the next when one is done.
#pragma once

#include <cstdint>

#include "world/ai/AIProperty.h"

namespace oblin {

class AIProcess;
class Monster;

class MonsterPilot {
public:
    explicit MonsterPilot(Monster& monster);

    void step();

private:
    void runMachine(AIProcess& ai);
    void decide(AIProcess& ai);
    void wait(int milliseconds);
    void walk(const AIBox& box);
    // Pulls the decision into the monster's box, and makes it where the monster walks to.
    void isPosInvalid(const AIBox& box);
    void attack(int waitMilliseconds);
    void attackWith(int skillId);
    void finishDecision();
    std::int64_t sinceLastAction() const;

    Monster& monster_;
    AICode code_ = AICode::None;
    str_ai_info decision_;
    std::int64_t lastAction_;
    std::int64_t lastMachineShot_;
    bool wantsDecision_ = true;
    bool attackStarted_ = false;
    bool walking_ = false;
    bool machineFaced_ = false;
};

}  // namespace oblin
