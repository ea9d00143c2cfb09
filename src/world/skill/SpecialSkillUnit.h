// The animation of a projectile. A hit may ask it to end at the end of its pass; once it has ended, it hears no more
// of its events and its projectile is gone.
#pragma once

#include "world/skill/SkillFactoryUnit.h"

namespace oblin::Skills {

class SpecialSkillUnit : public SkillFactoryUnit {
public:
    void requestEnd() { endRequested_ = true; }

    void seqFrameCallbackFunc(int index) override;
    void skillEnd() override;

private:
    bool endRequested_ = false;
    bool ended_ = false;
};

}  // namespace oblin::Skills
