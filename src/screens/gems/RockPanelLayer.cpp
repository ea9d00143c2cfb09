/*
 * Builds the shared frame and turns the base layer's opening and closing hooks into the two calls
 * a panel fills in.
 */
#include "screens/gems/RockPanelLayer.h"

#include "core/GlobalManager.h"
#include "model/bag/BagEvents.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Size kPanelSize{320, 443};

}  // namespace

void RockPanelLayer::buildFrame(std::string_view title, std::string_view board) {
    setSize(kPanelSize);
    createDialogWithCloseBtn(kFrameSize, title);
    place(picture(board), kBoardPlace);
}

void RockPanelLayer::onOpened() {
    setOpenFlag(true);
}

// The flag drops first, so whatever the tip's closing or the bag's notice sets off already finds
// this panel closed.
void RockPanelLayer::onClosing() {
    setOpenFlag(false);
    ItemTips::close();
    onLeaving();
    if (globals().getPlayerBagDialogOpended()) post(kBagEvent, NotifyData{BagEvent::BackToCentre});
}

}  // namespace oblin
