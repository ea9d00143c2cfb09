// One tab of the bag. The bag keeps the frame, the tab strip, the shared pager and the spirits' panel; a tab builds
// what is its own into itself, a node at the bag's origin, and goes with it when another tab is chosen.
#pragma once

#include "core/notify/Topic.h"
#include "ui/Screen.h"
#include "ui/layout/Group.h"

namespace oblin {

class PlayerBagUILayer;

class BagTab : public Screen<Group> {
public:
    // The tab has been added to the bag; the previous tab and the pager are gone.
    virtual void build(PlayerBagUILayer& bag) = 0;
    // Before the tab goes: what it put into the bag's own nodes, such as the spirits' panel.
    virtual void clear(PlayerBagUILayer& /*bag*/) {}
    // A slot of the pager or of the spirits' panel; `point` is its centre on the screen.
    virtual void onGridClick(engine::Node* /*slot*/, Vec2 /*point*/) {}
    // The pager has come to rest on a page.
    virtual void onPageChanged(int /*page*/) {}
    // A bag event of the sub-types that the tab owns; the waiting layer is already down.
    virtual void onBagEvent(const NotifyData& /*event*/) {}
    // The rock panels have changed the rock store.
    virtual void onRocksChanged() {}
    // A finger on the bag, which has claimed it; a tab that drags follows it.
    virtual void touchBegan(const engine::Touch& /*touch*/) {}
    virtual void touchMoved(const engine::Touch& /*touch*/) {}
    virtual void touchEnded(const engine::Touch& /*touch*/) {}
};

// A tab that shows nothing, for those whose contents are not there yet.
class BlankBagTab : public BagTab {
public:
    void build(PlayerBagUILayer& /*bag*/) override {}
};

}  // namespace oblin
