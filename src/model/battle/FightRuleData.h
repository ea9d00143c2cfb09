// What a stage asks of the hero, and how long it may take.
#pragma once

namespace oblin {

inline constexpr int kCentisecondsPerSecond = 100;

enum class PassRule {
    None = 0,  ///< Won like KillAll, but it shows no rule and runs no clock.
    KillAll = 1,
    KillBosses = 2,
    KillCount = 3,
};

struct FightRuleData {
    int instanceId = 0;
    int levelId = 0;    ///< The stage, counted from 1.
    int timeLimit = 0;  ///< Centiseconds; 0 for none.
    PassRule type = PassRule::None;
    int killTarget = 0;

    bool operator==(const FightRuleData&) const = default;
};

}  // namespace oblin
