#include "world/entity/Steadiness.h"

#include "base/Clock.h"

namespace oblin {
namespace {

constexpr std::int64_t kWindowMilliseconds = 30'000;

}  // namespace

bool Steadiness::absorbs(int attackerId, int skillId, std::span<const int> weaknesses, bool currentSkillHit) {
    if (currentSkillHit) mayAdvance_ = true;
    if (weaknesses.empty()) return false;

    const std::int64_t now = Clock::milliseconds();
    const AttackHurtParam fresh{.limit = weaknesses[0], .allowed = weaknesses[0], .windowStart = now, .hits = 1};
    const auto [entry, isFirstHit] = records_.try_emplace({attackerId, skillId}, fresh);
    if (isFirstHit) return false;

    AttackHurtParam& record = entry->second;
    if (now - record.windowStart > kWindowMilliseconds) {
        record = fresh;
        mayAdvance_ = false;
    } else {
        ++record.hits;
    }
    if (record.hits == record.limit) mayAdvance_ = false;
    if (record.hits <= record.allowed) return false;
    if (record.hits <= record.limit) return true;

    if (mayAdvance_) ++record.round;
    record.allowed = record.round < weaknesses.size() ? weaknesses[record.round] : 0;
    record.hits = 1;
    return record.allowed == 0;
}

}  // namespace oblin
