// The hero's eight spirit slots around his portrait, beside the bag. Open slots hold the spirits that he wears; a
// closed one names the level that opens it. The bag's spirits tab drags into and out of them.
#pragma once

#include "screens/common/ScreenRoles.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class CSpiritLoadUILayer : public BaseGameUILayer, public SpiritSlotsScreen {
public:
    static constexpr int kFirstFrame = 9;
    static constexpr int kFirstPicture = 17;
    static constexpr int kFirstName = 25;
    static constexpr int kTouchPriority = 2;

    bool init();

    int containGridID(Vec2 worldPoint) const override;
    void createYSItem(int slot) override;
    void clearYSItem(int slot) override;

private:
    void onOpened() override;
    void onClosing() override;
    void notifyCenterCallBack(const NotifyData* event);
    void onSlotList(const NetworkState* state);
};

}  // namespace oblin
