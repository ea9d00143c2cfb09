/*
 * Filters a projectile's frame events so that it can end at an End event, once asked to, or at
 * once, and is cleaned up a single time.
 */
#include "world/skill/SpecialSkillUnit.h"

#include "world/skill/Skill.h"

namespace oblin::Skills {

void SpecialSkillUnit::seqFrameCallbackFunc(int index) {
    if (ended_) return;
    const FrmAnmSubSeqInfo* event = getSubSeqInfo(index);
    // Without a request, an End event goes to the base class like the rest.
    if (endRequested_ && event && FrameEvent{event->callbackID} == FrameEvent::End) return skillEnd();
    SkillFactoryUnit::seqFrameCallbackFunc(index);
}

void SpecialSkillUnit::skillEnd() {
    // The flag is set before the cleanup, so a call that comes back from there returns here.
    if (std::exchange(ended_, true)) return;
    halt();
    skill().cleanupAllUnitsAndRes();
}

}  // namespace oblin::Skills
