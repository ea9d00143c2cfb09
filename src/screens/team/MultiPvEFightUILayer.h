// The HUD of a team instance: the hero's every move, blow and landed hit go out to the team-mates as they happen,
// and the victory's values and the server's award reach the result screen.
#pragma once

#include "net/commands/TeamFightCommands.h"
#include "screens/battle/FightingUILayer.h"
#include "world/battle/SyncSender.h"

namespace oblin {

class MultiPvEFightUILayer : public FightingUILayer {
public:
    // With its controls on.
    bool init();

    void onButtondown(Node* button) override;
    void onJoyStickUpdate(Node* stick, float dx, float dy) override;
    void onJoyStickDeactivated(Node* stick) override;
    bool onSkillUsed(int skillId, int slot) override;

protected:
    // Leaves the team's fight for the city.
    void onTipLayerOK() override;

private:
    void onSuccessDataMsgNotify(const InstSucceedMsg* values);
    void getAward();

    SyncSender sender_{TeamFightCommands::post_CtoS_MoveOrAttack, EntityType::Monster};
    InstSucceedMsg result_;
};

}  // namespace oblin
