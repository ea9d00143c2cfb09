// The HUD of a fight among live players: the hero's every move, blow, accepted skill and landed hit go out to the
// others as they happen, by the one rule of the sync sender. The kinds of such fight differ in what carries their
// records and in whose hits go with them.
#pragma once

#include "screens/battle/FightingUILayer.h"
#include "world/battle/SyncSender.h"

namespace oblin {

class LiveFightUILayer : public FightingUILayer {
public:
    void onButtondown(Node* button) override;
    void onJoyStickUpdate(Node* stick, float dx, float dy) override;
    void onJoyStickDeactivated(Node* stick) override;
    bool onSkillUsed(int skillId, int slot) override;

protected:
    // `hitsOf` are the entities whose hits taken from the hero go with his records.
    LiveFightUILayer(SyncSender::Send send, EntityType hitsOf) : sender_(std::move(send), hitsOf) {}

    SyncSender& sender() { return sender_; }
    // Each kind observes the hero's landed hits (kHeroAttackSent) and sends them with his record.
    void sendLandedHits() { sender_.onHurt(); }

private:
    SyncSender sender_;
};

}  // namespace oblin
