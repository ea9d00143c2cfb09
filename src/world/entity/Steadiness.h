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

    // The weakness of a round: 0, a hit it always absorbs, past the end of the list.
    static int getSkillInvalidCount(std::span<const int> weaknesses, std::size_t round);
    // Starts the half minute of the attacker's skill again, from its first round.
    void resetParamByTimeOut(int attackerId, int skillId, std::span<const int> weaknesses);

private:
    // A new record's first round, at its first hit.
    static AttackHurtParam getSkillParam(std::span<const int> weaknesses);
    // Counts a later hit; true when it is absorbed.
    bool updateSkillParam(AttackHurtParam& record, std::span<const int> weaknesses);

    std::map<std::pair<int, int>, AttackHurtParam> records_;
    bool mayAdvance_ = false;
};

}  // namespace oblin
