// What the two rock panels beside the bag share: their frame and board, the open flag that the bag and the tips read,
// and their leaving, which closes the tip and brings an open bag back to the centre however the panel goes.
#pragma once

#include <string_view>

#include "ui/BaseGameUILayer.h"

namespace oblin {

class RockPanelLayer : public BaseGameUILayer {
protected:
    static constexpr Size kFrameSize{307, 401};
    static constexpr Vec2 kBoardPlace{153, 209};

    void buildFrame(std::string_view title, std::string_view board);

    virtual void setOpenFlag(bool open) = 0;
    // Before the bag is told.
    virtual void onLeaving() {}

private:
    void onOpened() final;
    void onClosing() final;
};

}  // namespace oblin
