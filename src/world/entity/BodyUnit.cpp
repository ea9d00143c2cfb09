/*
 * Turns the numbered events of a body's frames into messages, blows and sounds for the entity that
 * carries it. The owner is looked up as the parent node at each event, so a body outside a
 * DynamicEntity stays silent.
 */
#include "world/entity/BodyUnit.h"

#include "core/MusicManager.h"
#include "world/entity/DynamicEntity.h"

namespace oblin {

void BodyUnit::seqFrameCallbackFunc(int index) {
    const FrmAnmSubSeqInfo* event = getSubSeqInfo(index);
    auto* owner = dynamic_cast<DynamicEntity*>(parent());
    if (!event || !owner) return;
    switch (FrameEvent{event->callbackID}) {
        case FrameEvent::End: owner->sendToSelf(MessageId::AnimationEnded); break;
        case FrameEvent::Attack: strike(*owner); break;
        case FrameEvent::Sound: music().playSoundWithFile(event->unitName); break;
        default: break;
    }
}

void PlayerUnit::strike(DynamicEntity& owner) {
    owner.sendToSelf(MessageId::BodyStrike);
}

void MonsterUnit::seqFrameCallbackFunc(int index) {
    // That sequence's events are for the skill that plays it.
    if (currentSequenceName() != pose::kStrike) BodyUnit::seqFrameCallbackFunc(index);
}

// A monster attacks straight from the frame, while a player's blow first goes through a message to
// himself.
void MonsterUnit::strike(DynamicEntity& owner) {
    owner.sendAttack();
}

}  // namespace oblin
