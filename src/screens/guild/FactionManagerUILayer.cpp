/*
 * Builds the manager screen's tabs, frame and hint bar, then shows one page at a time. A tab press
 * or the opening of the screen leads to switchPage, which replaces the page and lends the new one
 * parts of the host's record through detail_, so detail_ must be set by then.
 */
#include "screens/guild/FactionManagerUILayer.h"

#include "base/Log.h"
#include "screens/guild/FactionManagerAffichePage.h"
#include "screens/guild/FactionManagerApplicantPage.h"
#include "screens/guild/FactionManagerMemberPage.h"
#include "ui/Layout.h"
#include "ui/widgets/TabButton.h"

namespace oblin {

bool FactionManagerUILayer::init() {
    if (!FactionUILayerBase::init()) return false;
    TabButton* tabs = place(TabButton::create(), {});
    tabs->setDelegate(this);
    // Tabs go in the order of Page, since the pressed tab's index is used as a Page value.
    tabs->addTab({78, 445}, "9805122");
    tabs->addTab({177, 445}, "9805123");
    tabs->addTab({276, 445}, "9805214");
    createScale9Sprite("9905035", {642, 367}, {341, 250}, 1);
    engine::Node* bar = place(nineSlice("9905012", {761, 38}), {400, 38}, kHintTag).z(1);
    hint_ = place(bar, label(text("FACTION_MANAGER_TIP"), bold(16)), {10, bar->height() / 2}, 0).anchor(kLeftMiddle);
    return true;
}

void FactionManagerUILayer::switchPage(int index) {
    // Pressing the open tab again keeps its page and whatever is chosen on it.
    if (index == current_) return;
    if (Node* old = childByTag(kPageTag)) old->removeFromParent();
    childByTag(kHintTag)->setVisible(true);
    hint_->setText(text(index == kNotice ? "FACTION_MANAGER_TIP_Affiche" : "FACTION_MANAGER_TIP"));
    current_ = index;
    engine::Ref<Node> page;
    if (index == kApplicants) {
        page = engine::create<FactionManagerApplicantPage>(&detail_->applicants, &detail_->members);
    } else if (index == kMembers) {
        page = engine::create<FactionManagerMemberPage>(&detail_->members, myRole_);
    } else if (index == kNotice) {
        page = engine::create<FactionManagerAffichePage>(&detail_->notice);
    }
    if (check(page, "a page of the manager screen could not be built")) addChild(page, 2, kPageTag);
}

}  // namespace oblin
