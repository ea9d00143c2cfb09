// The ordinary skill: a child of its owner that plays the whole figure performing the move, while the body is hidden.
#pragma once

#include <string>

#include "world/skill/Skill.h"

namespace oblin {

class FrameAnimationUnit;

namespace Skills {

class SkillFactory : public Skill {
public:
    using Skill::Skill;

    // Also when its package does not load: it then never runs.
    static engine::Ref<SkillFactory> createSkill(DynamicEntity* entity, int id);

    bool runSkill() override;
    void finishedSkill() override;
    void cleanupAllUnitsAndRes() override;
    void onFrameEvent(const FrmAnmSubSeqInfo& event) override;

private:
    void createSkillUnit();
    const FrameAnimationUnit* packageWith(std::string_view sequence) const;
    void playBindAnm(std::string_view sequence);
    void shoot(const FrmAnmSubSeqInfo& event);

    std::string package_;
    FrameAnimationUnit* bound_ = nullptr;
};

}  // namespace Skills
}  // namespace oblin
