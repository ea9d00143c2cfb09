// What a fighter did, as it travels between the clients of a real-time fight.
#pragma once

#include <vector>

namespace oblin {

/// A skill id or action code with its argument.
struct ArenaSkillInfo {
    int code = -1;
    int value = 0;

    bool operator==(const ArenaSkillInfo&) const = default;
};

struct TargetHurtInfo {
    int targetId = -1;
    std::vector<ArenaSkillInfo> hits;

    bool operator==(const TargetHurtInfo&) const = default;
};

struct OnlineSyncData {
    static constexpr int kUnset = -1;
    /// An `x` that says "my fight scene is built".
    static constexpr int kReadyMarker = -9999;

    int x = kUnset;  ///< Where the fighter moves to.
    int y = kUnset;
    int entityId = kUnset;
    std::vector<ArenaSkillInfo> skills;
    std::vector<TargetHurtInfo> targets;
    double timestamp = 0;  ///< Of the frame it arrived in.

    /// False for a record that only names its entity.
    bool hasNews() const { return x != kUnset || y != kUnset || !skills.empty() || !targets.empty(); }

    bool operator==(const OnlineSyncData&) const = default;
};

}  // namespace oblin
