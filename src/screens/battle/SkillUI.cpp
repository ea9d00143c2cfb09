/*
 * Builds each skill button from a picture, a dimmed copy of it as dial and an optional rim, and
 * runs its cool-down. A press goes from the button to the delegate; only when that accepts the
 * skill is the button marked busy, and the dial's last action clears the mark.
 */
#include "screens/battle/SkillUI.h"

#include "base/Log.h"
#include "engine/draw/DrawActions.h"
#include "engine/draw/ProgressTimer.h"
#include "ui/Layout.h"

namespace oblin {

void SkillUI::addskillButton(int slot, int skillId, Vec2 at, std::string_view pictureFile, float coolDown,
                             std::string_view rim) {
    constexpr Color kCoolingTint{125, 125, 125};
    if (!check(rim.empty() || hasPicture(rim), "no rim for a skill button")) return;

    Button* key = place(button({pictureFile}), at).z(-1);
    key->setClickSound(false);
    engine::ProgressTimer* dial =
        place(engine::create<engine::ProgressTimer>(picture(pictureFile)), at).tint(kCoolingTint).hidden();
    dial->setReversed(true);
    if (!rim.empty()) place(picture(rim), at).z(1);
    skills_[key] = {key, dial, coolDown, slot, skillId};
}

void SkillUI::setButtonsEnabled(bool enabled) {
    // Leaves the busy marks alone, so a button enabled in the middle of its cool-down still
    // refuses the skill.
    for (const auto& [node, skill] : skills_) skill.button->setEnable(enabled);
}

void SkillUI::onButtondown(Node* button) {
    post(kSkillButtonPressed);
    const auto found = skills_.find(button);
    if (found == skills_.end() || !delegate_) return;
    SkillUIInfo& skill = found->second;
    // The busy test comes first, so the delegate is not asked while the dial runs.
    if (!skill.busy && delegate_->onSkillUsed(skill.skillId, skill.slot)) startCoolDown(skill);
}

void SkillUI::startCoolDown(SkillUIInfo& skill) {
    skill.busy = true;
    skill.dial->setPercentage(100);
    skill.dial->setVisible(true);
    // With a cool-down of 8 the dial empties from 100 to 0 in 8 seconds.
    skill.dial->run(act::sequence({act::progressFromTo(skill.coolDown, 100, 0), act::hide(),
                                   act::call([this, key = skill.button] { cdok(key); })}));
}

void SkillUI::cdok(Node* button) {
    skills_.at(button).busy = false;
}

}  // namespace oblin
