/*
 * Shows a window with three tabs and one page below them. A press goes from onTabButtonDown
 * through a menu callback to showTabOnce, which calls showOneItem only for a different tab.
 * showOneItem switches the button, removes the old page and keeps the new one in page_.
 */
#include "screens/tasks/CTaskListLayer.h"

#include "model/player/CPersonalInfo.h"
#include "screens/common/Screens.h"
#include "screens/tasks/CTaskTableViewWidget.h"
#include "ui/Layout.h"
#include "ui/widgets/TabButton.h"

namespace oblin {
namespace {

// The position in kTabs is also the index of the tab button: init adds the buttons in this order,
// and both showOneItem and onTabButtonDown convert by it. A new entry also needs a case in their
// switches, or it falls to the daily tasks.
struct Tab {
    enumTaskType type;
    std::string_view caption;
    Vec2 at;
};

constexpr Tab kTabs[] = {
    {enumTaskType::Accepted, "98010067", {78, 381}},
    {enumTaskType::Available, "98010069", {177, 381}},
    {enumTaskType::Daily, "98010071", {276, 381}},
};

constexpr int kFirstLevelWithDailyTasks = 10;

}  // namespace

bool CTaskListLayer::init() {
    createDialogWithCloseBtn({619, 406}, "9805488");
    place(nineSlice("9905062", {580, 300}), {310, 216});
    tabs_ = place(TabButton::create()).delegate(this).z(2);
    for (const Tab& tab : kTabs) tabs_->addTab(tab.at, tab.caption);

    observe(kTaskListDismissed, [this] { removeFromParent(); });
    // Called directly, since showTabOnce would do nothing if shown_ already held this tab.
    showOneItem(enumTaskType::Accepted);
    return true;
}

void CTaskListLayer::showOneItem(enumTaskType tab) {
    const auto found = std::ranges::find(kTabs, tab, &Tab::type);
    if (found == std::end(kTabs)) return;
    tabs_->exchangeState(static_cast<unsigned>(found - std::begin(kTabs)));
    // Every case below assigns page_ anew, so the removed page is not touched again. It is null
    // here before the first page and after the daily tasks were refused.
    if (page_) page_->removeFromParent();
    shown_ = tab;
    switch (tab) {
        case enumTaskType::Accepted: page_ = showAT(); break;
        case enumTaskType::Available: page_ = showWAT(); break;
        default: page_ = showEAT(); break;
    }
}

void CTaskListLayer::onTabButtonDown(unsigned index) {
    if (index >= std::size(kTabs)) return;
    switch (kTabs[index].type) {
        case enumTaskType::Accepted: menuATCallback(); break;
        case enumTaskType::Available: menuWTCallback(); break;
        default: menuETCallback(); break;
    }
}

void CTaskListLayer::menuATCallback() {
    showTabOnce(enumTaskType::Accepted);
}

void CTaskListLayer::menuWTCallback() {
    showTabOnce(enumTaskType::Available);
}

void CTaskListLayer::menuETCallback() {
    showTabOnce(enumTaskType::Daily);
}

void CTaskListLayer::showTabOnce(enumTaskType tab) {
    // Pressing the open tab keeps its page, and with it the place the player scrolled to.
    if (tab != shown_) showOneItem(tab);
}

engine::Node* CTaskListLayer::showAT() {
    return showStoryTasks(enumTaskType::Accepted);
}

engine::Node* CTaskListLayer::showWAT() {
    return showStoryTasks(enumTaskType::Available);
}

engine::Node* CTaskListLayer::showStoryTasks(enumTaskType tab) {
    CTaskTableViewWidget* cards = place(CTaskTableViewWidget::create()).z(2);
    cards->initView(tab);
    return cards;
}

engine::Node* CTaskListLayer::showEAT() {
    const CRoleInfo* hero = player().mainHero();
    // Level 10 opens the page; level 9, or no hero at all, gets the tip.
    if (hero && hero->level >= kFirstLevelWithDailyTasks) return openScreenOn(this, screen::kDailyTasks);
    showTipOf("PVE_LEVEL_SO_LOW");
    // Null leaves the tab without a page, which showOneItem allows for on the next change.
    return nullptr;
}

}  // namespace oblin
