/*
 * Wears a skill's effect down by counting its hits in one record per attacker and skill, each
 * tested against the allowance of the current round. absorbs() opens the record at the first hit
 * and hands later ones to updateSkillParam(). mayAdvance_ is shared by all records, not kept per
 * skill.
 */
#include "world/entity/Steadiness.h"

#include "base/Clock.h"

namespace oblin {
namespace {

constexpr std::int64_t kWindowMilliseconds = 30'000;

}  // namespace

bool Steadiness::absorbs(int attackerId, int skillId, std::span<const int> weaknesses, bool currentSkillHit) {
    if (currentSkillHit) mayAdvance_ = true;
    if (weaknesses.empty()) return false;
    const auto [entry, isFirstHit] = records_.try_emplace({attackerId, skillId}, getSkillParam(weaknesses));
    return !isFirstHit && updateSkillParam(entry->second, weaknesses);
}

int Steadiness::getSkillInvalidCount(std::span<const int> weaknesses, std::size_t round) {
    return round < weaknesses.size() ? weaknesses[round] : 0;
}

AttackHurtParam Steadiness::getSkillParam(std::span<const int> weaknesses) {
    const int first = getSkillInvalidCount(weaknesses, 0);
    return {.limit = first, .allowed = first, .windowStart = Clock::milliseconds(), .hits = 1};
}

void Steadiness::resetParamByTimeOut(int attackerId, int skillId, std::span<const int> weaknesses) {
    if (const auto entry = records_.find({attackerId, skillId}); entry != records_.end()) {
        entry->second = getSkillParam(weaknesses);
    }
}

bool Steadiness::updateSkillParam(AttackHurtParam& record, std::span<const int> weaknesses) {
    if (Clock::milliseconds() - record.windowStart > kWindowMilliseconds) {
        record = getSkillParam(weaknesses);
        mayAdvance_ = false;
    } else {
        ++record.hits;
    }
    if (record.hits == record.limit) mayAdvance_ = false;
    if (record.hits <= record.allowed) return false;
    if (record.hits <= record.limit) return true;

    // With weaknesses {3, 2}, hits 1 to 3 are felt. The 4th begins round 1 if mayAdvance_ is set:
    // it and the 5th are felt and the 6th is absorbed, because limit stays at 3.
    if (mayAdvance_) ++record.round;
    record.allowed = getSkillInvalidCount(weaknesses, record.round);
    record.hits = 1;
    return record.allowed == 0;
}

}  // namespace oblin
