/*
 * Runs once a frame: step() fetches a decision from the AIProcess when one is wanted, then carries
 * out code_ frame after frame until finishDecision() asks for the next. InRange and None leave the
 * request standing, so the AI is asked again in the next frame. Waits, walks and attacks share
 * lastAction_ as their clock. A machine takes no decisions and just shoots at its interval.
 */
#include "world/ai/MonsterPilot.h"

#include "base/Clock.h"
#include "world/ai/AIProcess.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Monster.h"

namespace oblin {
namespace {

using Action = EntityActionType;

// A new monster has rested this long already.
constexpr std::int64_t kHeadStart = 2000;

// The copy of a hero plays its combo by counting the frames in which it is free to act.
constexpr int kComboStepFrames[] = {10, 15, 20};
constexpr int kComboFrames = 25;

str_ai_info positionOf(const Monster& monster) {
    return {static_cast<int>(monster.x()), static_cast<int>(monster.y())};
}

}  // namespace

// Thanks to the head start, a first wait of up to 2000 ms is over at once, while a machine's first
// shot waits its full interval.
MonsterPilot::MonsterPilot(Monster& monster)
    : monster_(monster), lastAction_(Clock::milliseconds() - kHeadStart), lastMachineShot_(Clock::milliseconds()) {}

void MonsterPilot::step() {
    AIProcess* ai = monster_.getAIProcess();
    if (!ai || !monster_.isAIRunning()) return;
    if (monster_.isMachine()) return runMachine(*ai);
    // The decision in hand is kept meanwhile and carried on afterwards.
    if (monster_.isPassitiveState()) return;

    if (wantsDecision_) decide(*ai);
    switch (code_) {
        case AICode::Wait:
        case AICode::Ready: return wait(ai->property().readyWait);
        case AICode::Wander:
        case AICode::Search:
        case AICode::Chase: return walk(ai->property().box);
        case AICode::Attack: return attack(ai->property().attackWait);
        case AICode::InRange: return monster_.setFaceDirection(EntityFaceType::Left);
        case AICode::None: return;
    }
}

void MonsterPilot::runMachine(AIProcess& ai) {
    if (!std::exchange(machineFaced_, true)) monster_.enterState<MonsterStateReady>();
    if (Clock::milliseconds() - lastMachineShot_ <= ai.property().attackWait) return;
    lastMachineShot_ = Clock::milliseconds();
    attackWith(ai.chooseSkill());
}

void MonsterPilot::decide(AIProcess& ai) {
    entities().shared.monsterComboFrames = 0;
    // Lets attack() strike once for this decision.
    attackStarted_ = false;
    code_ = ai.getAI(decision_);
    monster_.setMoveTarget({decision_.x, decision_.y});
}

void MonsterPilot::wait(int milliseconds) {
    wantsDecision_ = false;
    // Counted from the end of the last action, not from the start of this wait: if a walk ended at
    // 1000, a wait of 1500 is over at 2500.
    const bool over = sinceLastAction() >= milliseconds;
    if (over || !monster_.isDoing(Action::Ready)) monster_.enterState<MonsterStateReady>();
    if (over) finishDecision();
}

void MonsterPilot::walk(const AIBox& box) {
    wantsDecision_ = false;
    if (monster_.isDoing(Action::Attack, Action::Cast) || monster_.isSkillRunning()) return;

    const float speed = monster_.getMoveSpeed();
    const str_ai_info here = positionOf(monster_);
    if (speed > 0) {
        isPosInvalid(box);
    } else {
        // A monster that cannot walk stays where it is.
        decision_ = here;
        monster_.setMoveTarget({here.x, here.y});
    }
    // Without speed the decision was set to this very place above, so the division by speed below
    // is reached only with a speed over 0.
    if (decision_ == here) {
        monster_.setMonsterAiInfo(decision_);
        walking_ = false;
        return finishDecision();
    }

    // A hit stops the walk. It is taken up again once it should long have ended.
    const auto wholeSeconds = static_cast<float>(sinceLastAction() / 1000);
    // The first frame of a walk starts it. A monster stopped with 300 points to go at speed 100 is
    // sent off again 3 whole seconds after the last start; 2999 ms still count as 2.
    if (!std::exchange(walking_, true) ||
        wholeSeconds >= distance(monster_.position(), monster_.getMoveTarget()) / speed) {
        monster_.aiMoveToTarget();
        lastAction_ = Clock::milliseconds();
    }
}

void MonsterPilot::isPosInvalid(const AIBox& box) {
    decision_ = {std::max(box.left, std::min(decision_.x, box.left + box.width)),
                 std::max(0, std::min(decision_.y, box.height))};
    monster_.setMoveTarget({decision_.x, decision_.y});
}

void MonsterPilot::attack(int waitMilliseconds) {
    const int skillId = decision_.z;
    monster_.setMonsterAiInfo(positionOf(monster_));
    // Returning here keeps the combo counter still while a blow is under way, so it counts free
    // frames only.
    if (monster_.isDoing(Action::Attack, Action::Cast)) return;
    wantsDecision_ = false;
    if (sinceLastAction() < waitMilliseconds) return monster_.enterState<MonsterStateReady>();

    const int frames = ++entities().shared.monsterComboFrames;
    // A negative result means a skill outside the combos, which is struck once; otherwise the
    // frame count picks the combo's blows.
    const int occupation = Monster::getOccuFromNormalSkillId(skillId);
    if (occupation < 0) {
        // Without a skill the decision is dropped. lastAction_ stays as it was, so the next one is
        // not delayed.
        if (skillId < 1) {
            wantsDecision_ = true;
            return;
        }
        if (!std::exchange(attackStarted_, true)) attackWith(skillId);
    } else {
        for (int step = 0; step < std::ssize(kComboStepFrames); ++step) {
            if (frames == kComboStepFrames[step]) attackWith(Monster::getEnemyNormalSkillID(occupation, step));
        }
        // The blows fall at counts 10, 15 and 20, and the decision can end from 26 on.
        if (frames <= kComboFrames) return;
    }
    // Until the monster is ready again this method runs every frame, and attackStarted_ keeps the
    // skill from being used twice.
    if (monster_.isDoing(Action::Ready)) finishDecision();
}

void MonsterPilot::attackWith(int skillId) {
    monster_.setCurrentSkillID(skillId);
    monster_.enterState<MonsterStateAttack>();
}

void MonsterPilot::finishDecision() {
    // The next wait or attack pause is measured from here.
    lastAction_ = Clock::milliseconds();
    wantsDecision_ = true;
}

std::int64_t MonsterPilot::sinceLastAction() const {
    return Clock::milliseconds() - lastAction_;
}

}  // namespace oblin
