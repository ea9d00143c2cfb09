// Skills as the database and the server describe them, and the skill panel's topic.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "core/notify/Topic.h"
#include "model/skill/SkillInfoEx.h"

namespace oblin {

/// What active and passive skills share.
struct BasicSkillInfo {
    int skillId = -1;
    std::string name;
    std::string icon;
    std::string secondIcon;
    float coolDown = 0;  ///< Seconds.
    int level = 0;
    bool opened = false;
    int openLevel = 0;  ///< The hero level at which it opens.
    std::string description;
    int slot = kNoSkillSlot;
    int upgradeLevel = 0;  ///< The hero level that its next level needs.
    int coinCost = 0;
    int honourCost = 0;
    int yueliCost = 0;
    float damageFactor = 0;
    int extraDamage = 0;
};

using PassiveSkillInfo = BasicSkillInfo;

/// An active skill: one row of "tbl_skill_conf".
struct SkillInfo : BasicSkillInfo {
    std::string sourcePackage;
    int startLevel = 0;
    int type = 0;  ///< The kind of damage: 0 normal, 1 stunt, 2 magic.
    int hitFlyTime = 0;
    int hitDownTime = 0;
    int hitBackLength = 0;
    int hitFloatLength = 0;
    int moraleCost = 0;
    Rect attackRect;
    std::vector<Rect> attackRects;
    std::string animation;
    int forwardStep = 0;
    int hitBackCorrection = 0;
    std::string hitEffect;
    int hitBackSpeed = 0;
    int bossWeight = 0;  ///< What a hit adds towards knocking a boss down.
    std::vector<int> weaknesses;
};

/// Both by skill id.
struct SkillInfoList {
    std::map<int, SkillInfo> active;
    std::map<int, PassiveSkillInfo> passive;
};

struct Skill_LevelUp {
    int result = -1;
    int skillId = -1;
    int extraDamage = 0;
};

enum class SkillEvent {
    List = 0,      // SkillInfoList; none when refused
    Equipped = 1,  // NetworkState, or none
    LevelUp = 2,   // Skill_LevelUp
};
inline constexpr Topic<NotifyData> kSkillEvent{164};

}  // namespace oblin
