/*
 * Answers the AI's questions from the registered entities and the skill table, which keeps
 * AIProcess free of both.
 */
#include "world/ai/AISenses.h"

#include "world/entity/EntityManager.h"
#include "world/skill/SkillManager.h"

namespace oblin {
namespace {

class BattlefieldSenses final : public AISenses {
    std::optional<Sighting> look(int entityId) const override {
        const BaseGameEntity* entity = entities().getEntityFromID(entityId);
        if (!entity) return std::nullopt;
        return Sighting{entity->position(), entity->getEntityRect()};
    }

    Rect reachOf(int skillId) const override {
        const SkillInfo* row = skills().getDBSkillInfo(skillId);
        return row ? row->attackRect : Rect{};
    }
};

}  // namespace

const AISenses& AISenses::ofBattlefield() {
    // Built on first use and kept until the program ends, so the reference that an AIProcess holds
    // stays valid.
    static const BattlefieldSenses senses;
    return senses;
}

}  // namespace oblin
