// Decides when a monster waits, wanders, chases and attacks. It knows no nodes: it sees the field through its senses.
#pragma once

#include <cstdint>

#include "world/ai/AIProperty.h"
#include "world/ai/AISenses.h"

namespace oblin {

class AIProcess {
public:
    struct Target {
        int id = 0;
        int distance = 0;
        str_ai_info position;
    };

    explicit AIProcess(const AISenses& senses = AISenses::ofBattlefield()) : senses_(senses) {}

    void init(const str_ai_property& property);
    const str_ai_property& property() const { return property_; }
    void setBox(const AIBox& box) { property_.box = box; }

    // One decision, with the point to go to or the skill to use in `out`. None while it is too early for another.
    AICode getAI(str_ai_info& out);
    void updateObjPos(const str_ai_info& position) { current_ = next_ = position; }
    void updateObjStatus(AICode state) { state_ = state; }
    void removeTarget(int id);
    void resumeTarget(int id) { property_.targets.front() = id; }

    // By chance the first skill that has cooled down, or else the normal one.
    int chooseSkill();
    Target getNearestTarget() const;
    bool inRange(int targetId, int skillId);
    // One step of a chase: toward where the chosen skill reaches the target.
    str_ai_info getFinalPos(const str_ai_info& target);
    // A point to wander to.
    str_ai_info action_onidle() const;

private:
    AICode decideFreely(str_ai_info& out);
    AICode search(str_ai_info& out);
    AICode chase(AICode code, str_ai_info& out);
    AICode goTo(const str_ai_info& point, AICode code, str_ai_info& out);
    AICode stay(AICode state, str_ai_info& out);
    bool takeTurn();
    void setMoveTime();
    // Since the move timer was set.
    std::int64_t getDifferTime() const;
    str_ai_info getPosition(int entityId) const;
    str_ai_range getSkillInfo(int skillId) const;

    const AISenses& senses_;
    str_ai_property property_;
    std::array<std::int64_t, str_ai_property::kSlots> lastUse_{};  // seconds
    str_ai_info current_;
    str_ai_info next_;
    std::int64_t moveTime_ = 0;
    AICode state_ = AICode::Search;
    int target_ = 0;
    int skill_ = 0;
    int moveDirection_ = 1;
    int targetDirection_ = 0;
};

}  // namespace oblin
