// A boss gets used to a skill: it flinches from only so many of its hits in half a minute.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <utility>

namespace oblin {

struct AttackHurtParam {
    int limit = 0;    // the hits of one round
    int allowed = 0;  // those of this round that it reacts to
    std::int64_t windowStart = 0;
    std::size_t round = 0;  // its place in the skill's weakness list
    int hits = 0;
};

class Steadiness {
public:
    // Counts a hit; true when the boss does not react to it. `weaknesses` is the skill's "SKILL_WEAK".
    bool absorbs(int attackerId, int skillId, std::span<const int> weaknesses, bool currentSkillHit);

private:
    std::map<std::pair<int, int>, AttackHurtParam> records_;
    bool mayAdvance_ = false;
};

}  // namespace oblin
