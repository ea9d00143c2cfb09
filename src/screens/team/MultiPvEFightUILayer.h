// The HUD of a team instance: the hero's every move, blow and landed hit go out to the team-mates as they happen,
// and the victory's values and the server's award reach the result screen.
#pragma once

#include "net/commands/TeamFightCommands.h"
#include "screens/battle/LiveFightUILayer.h"

namespace oblin {

class MultiPvEFightUILayer : public LiveFightUILayer {
public:
    MultiPvEFightUILayer() : LiveFightUILayer(TeamFightCommands::post_CtoS_MoveOrAttack, EntityType::Monster) {}
    // With its controls on.
    bool init();

protected:
    // Leaves the team's fight for the city.
    void onTipLayerOK() override;

private:
    // One of the hero's hits landed.
    void onHurt() { sendLandedHits(); }
    void onSuccessDataMsgNotify(const InstSucceedMsg* values);
    void getAward();

    InstSucceedMsg result_;
};

}  // namespace oblin
