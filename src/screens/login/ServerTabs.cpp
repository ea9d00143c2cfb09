/*
 * Shows groups of servers as tabs, five to a page, and turns a tap on one into a new server list.
 * The page offers an ended touch to its tabs: the one under it is lit and asks the screen for its
 * group, the others go dark. A tab without a screen only changes its look.
 */
#include "screens/login/ServerTabs.h"

#include "screens/login/ServiceSelectUILayer.h"
#include "ui/Layout.h"

namespace oblin {

engine::Ref<serversTag> serversTag::create(int group, int firstNumber, int lastNumber) {
    return engine::create<serversTag>(group, firstNumber, lastNumber);
}

bool serversTag::init(int group, int firstNumber, int lastNumber) {
    group_ = group;
    normal_ = place(this, picture("13301023")).anchor(kLeftBottom);
    selected_ = place(this, picture("13301024"), middleOf(normal_)).hidden();
    setSize(normal_->size());

    const std::string range = formatText("%d-%d%s", firstNumber, lastNumber, text("AREA"));
    place(this, label(range, rounded(18).outlined()), middleOf(this)).fit(width() - 16);
    return true;
}

void serversTag::setSelected(bool selected) {
    normal_->setVisible(!selected);
    selected_->setVisible(selected);
}

void serversTag::showGroup() const {
    if (screen_) screen_->initServersListByIndex(group_);
}

bool serversTagContainer::init() {
    setSize(kSize);
    return true;
}

void serversTagContainer::addItem(const engine::Ref<serversTag>& tab) {
    // Five tabs stand at -172, -86, 0, 86 and 172, centred on the page's origin; the count is read
    // before the tab joins.
    tabs_.push_back(place(this, tab, {-172 + 86 * static_cast<float>(tabs_.size()), 0}).anchor(kMiddle));
}

void serversTagContainer::onTouchEnded(const engine::Touch& touch) {
    for (serversTag* tab : tabs_) {
        const bool touched = tab->containsWorldPoint(touch.location);
        tab->setSelected(touched);
        // Listing a group rebuilds the server list but no tab, so this loop may go on.
        if (touched) tab->showGroup();
    }
}

}  // namespace oblin
