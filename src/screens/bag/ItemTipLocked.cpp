/*
 * Shows the price and the number of grids already worked out in its record, and on a press asks
 * the server to open them.
 */
#include "screens/bag/ItemTipLocked.h"

#include "model/bag/BagRequests.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kLineColour{225, 225, 225};
constexpr int kUnlock = 0;

}  // namespace

void ItemTipLocked::initTipInfo() {
    addLine(text("BAG_ITEMTIP_TAIL_UNLOCK", item().unlockPrice, item().unlockCount), kLineColour);
    addButton("9805001", kUnlock);
}

bool ItemTipLocked::onPressed(int tag) {
    if (tag != kUnlock) return false;
    waitForAnswer();
    // ItemsTab::onOpenLattice takes this back to learn which grids to mark open.
    bagRequests().unlockGrid = wireGrid();
    network().postOpenLattice(wireGrid());
    return true;
}

}  // namespace oblin
