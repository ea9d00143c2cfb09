// The records of the monsters' AI.
#pragma once

#include <array>

namespace oblin {

// A position or a decision. In a decision to attack, z is the skill id.
struct str_ai_info {
    int x = 0;
    int y = 0;
    int z = 0;

    bool operator==(const str_ai_info&) const = default;
};

// A skill's reach from a user who looks right.
struct str_ai_range {
    int maxX = 0;
    int maxY = 0;
    int minX = 0;
    int minY = 0;
};

// Where a monster may walk: from `left` on, and from the bottom of the map up.
struct AIBox {
    int height = 100;
    int width = 100;
    int left = 0;
};

// Chances are in percent, waits and the path time in milliseconds.
struct str_ai_property {
    static constexpr std::size_t kSlots = 10;
    static constexpr int kRemovedTarget = -1;

    struct SkillSlot {
        int skillId = 0;
        int coolDown = 0;  // seconds
    };

    int ownerId = 0;
    str_ai_info position;
    std::array<int, kSlots> targets{};  // entity ids; 0 ends the list
    std::array<SkillSlot, kSlots> skills{};
    int normalSkill = 0;
    int skillChance = 50;
    AIBox box;
    int pathTime = 10;  // the longest walk of one step of a chase
    int alarmRadius = 0;
    int attackChance = 0;
    int attackWait = 0;
    int waitChance = 0;
    int readyWait = 0;
    int moveChance = 0;
    float speed = 0;  // points a second
};

// What the AI decides, and also the states it passes through.
enum class AICode { None = -1, Wait = 0, Ready = 1, Wander = 2, Search = 3, Chase = 4, Attack = 12, InRange = 13 };

}  // namespace oblin
