// What the AI knows of the field and of skills.
#pragma once

#include <optional>

#include "base/Geometry.h"

namespace oblin {

class AISenses {
public:
    struct Sighting {
        Vec2 position;
        Rect body;
    };

    // The registered entities and the skill table.
    static const AISenses& ofBattlefield();

    virtual std::optional<Sighting> look(int entityId) const = 0;
    // For a user who looks right; empty for an unknown skill.
    virtual Rect reachOf(int skillId) const = 0;

protected:
    ~AISenses() = default;
};

}  // namespace oblin
