/*
 * Works out a single blow from the attributes of both fighters, the skill and a roll.
 * computeHurt() takes the plain damage first, lets the roll pick one outcome from the ratings, and
 * only then scales and rounds. The roll is passed in, so equal inputs give equal results; the
 * random draw is left to rollForHurt().
 */
#include "world/entity/Damage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/Chance.h"

namespace oblin {
namespace {

constexpr double kBonusPerLevel = 0.02;
constexpr int kLevelsWithoutBonus = 2;
constexpr float kCritMultiplier = 1.5f;
constexpr float kBlockedShare = 0.5f;

double valueOf(const DamageValues& values, DamageKind kind) {
    switch (kind) {
        case DamageKind::Normal: return values.normal;
        case DamageKind::Stunt: return values.stunt;
        case DamageKind::Magic: return values.magic;
        // With no kind, attack and defence both count as 0, which leaves the skill's extra damage
        // or the scratch.
        default: return 0;
    }
}

float plainHurt(const DynamicEntityInfo& attacker, const DynamicEntityInfo& defender, DamageKind kind,
                const SkillInfoEx& skill) {
    const float base =
        static_cast<float>(valueOf(attacker.attack, kind) - valueOf(defender.defence, kind)) * skill.damageFactor;
    const double lead = static_cast<double>(attacker.level) - defender.level - kLevelsWithoutBonus;
    // Level 30 against level 20 leads by 8 after the two free levels, for a factor of 1.16. The
    // floor of 1 spares a lower attacker any penalty.
    const double levelFactor = std::max(1 + kBonusPerLevel * lead, 1.0);
    const float hurt =
        static_cast<float>(base * levelFactor * (1 + attacker.ratings.hurtAdd - defender.ratings.hurtReduce)) +
        static_cast<float>(std::max(skill.extraDamage, 0));
    if (hurt > 0) return hurt;

    // Even a hopeless attack scratches.
    const auto level = static_cast<float>(attacker.level);
    // Level 25 gives 25 * 3.5 = 87.5; from level 90 on the factor stays at 10.
    return level * std::min(level / 10 + 1, 10.f);
}

HitOutcome outcomeOf(const Ratings<float>& attacker, const Ratings<float>& defender, int roll) {
    float crit = std::max(0.f, attacker.crit - defender.toughness);
    float dodge = std::max(0.f, defender.dodge - attacker.hit);
    float block = std::max(0.f, defender.resist - attacker.pierce);
    // Chances of 1, 0.5 and 0.5 become 0.5, 0.33 and 0.375.
    if (crit + dodge + block >= 1) {
        // One after the other, each against the values already scaled: the balance of the game rests on it.
        for (float* chance : {&crit, &dodge, &block}) *chance /= crit + dodge + block;
    }

    const auto rolls = [](float chance) { return std::trunc(chance * kHurtRollRange); };
    const auto rolled = static_cast<float>(roll);
    // The chances lie end to end on the roll: with crit 0.25 and dodge 0.125, rolls up to 25000
    // are crits and those from there up to 37500 are dodges.
    if (rolled <= rolls(crit)) return HitOutcome::Crit;
    if (rolled <= rolls(crit) + rolls(dodge)) return HitOutcome::Dodge;
    if (rolled <= rolls(crit) + rolls(dodge) + rolls(block)) return HitOutcome::Block;
    return HitOutcome::Plain;
}

int roundedUp(float hurt) {
    constexpr double kMost = std::numeric_limits<int>::max();
    // The cap keeps a huge float from overflowing the int; 12.1 becomes 13.
    return hurt > 0 ? static_cast<int>(std::min<double>(std::ceil(hurt), kMost)) : 0;
}

}  // namespace

int rollForHurt() {
    return static_cast<int>(Chance::next() / static_cast<double>(std::numeric_limits<int>::max()) * kHurtRollRange);
}

Hurt computeHurt(const DynamicEntityInfo& attacker, const DynamicEntityInfo& defender, DamageKind kind,
                 const SkillInfoEx& skill, int roll) {
    float hurt = plainHurt(attacker, defender, kind, skill);
    const HitOutcome outcome = outcomeOf(attacker.ratings, defender.ratings, roll);
    switch (outcome) {
        case HitOutcome::Crit:
            // Toughness counts twice, against the chance of a crit and against its force. A
            // critDamage of 0.3 and a toughness of 0.1 give 1.7; the clamp keeps a crit from
            // hurting less than a plain hit.
            hurt *= std::clamp(attacker.ratings.critDamage + kCritMultiplier - defender.ratings.toughness, 1.f, 2.f);
            break;
        case HitOutcome::Dodge: hurt = 0; break;
        case HitOutcome::Block: hurt *= kBlockedShare; break;
        case HitOutcome::Plain: break;
    }
    return {roundedUp(hurt), outcome};
}

}  // namespace oblin
