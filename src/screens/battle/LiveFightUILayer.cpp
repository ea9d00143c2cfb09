/*
 * Passes the player's input to the hero first and to the sync sender after, so a skill's record
 * can carry the hero's answer.
 */
#include "screens/battle/LiveFightUILayer.h"

#include "ui/widgets/Button.h"
#include "world/entity/EntityTopics.h"

namespace oblin {

void LiveFightUILayer::onButtondown(Node* button) {
    FightingUILayer::onButtondown(button);
    if (button->tag() == static_cast<int>(Tag::Attack)) sender_.attacked();
}

void LiveFightUILayer::onJoyStickUpdate(Node* stick, float dx, float dy) {
    if (!acceptsInput()) return;
    FightingUILayer::onJoyStickUpdate(stick, dx, dy);
    sender_.joystickMoved();
}

void LiveFightUILayer::onJoyStickDeactivated(Node*) {
    // Not held back by acceptsInput(): a thumb lifted after input has closed must still stop the
    // hero.
    tellHero(MessageId::StopWalking);
    sender_.joystickReleased();
}

bool LiveFightUILayer::onSkillUsed(int skillId, int slot) {
    const bool accepted = FightingUILayer::onSkillUsed(skillId, slot);
    sender_.skillUsed(accepted);
    return accepted;
}

}  // namespace oblin
