#include "screens/tower/RankingListUILayerExt.h"

#include "model/tower/ClimbingTower.h"

namespace oblin {

RankingListUILayerExt::RankingListUILayerExt(RankingList list) : RankingListUILayer(list) {
    // Before the tower's buttons, which stand disabled below it all the same.
    setTouchPriority(0);
}

bool RankingListUILayerExt::init() {
    setContact(false);
    return RankingListUILayer::init();
}

void RankingListUILayerExt::close() {
    RankingListUILayer::close();
    post(kTowerEvent, NotifyData(TowerEvent::ButtonsReleased));
}

}  // namespace oblin
