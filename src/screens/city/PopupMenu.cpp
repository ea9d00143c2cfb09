/*
 * Keeps buttons in rows along two arms and moves them between the main button and their places.
 * opened_ changes as soon as a move begins, while touchReady_ holds presses back until the move's
 * time is over. A new function enters in three calls: addMenuByAction adds it hidden,
 * runMoveActionPre makes room or opens the menu, and showBoomAni plays the burst on it. Until
 * setReady is called, the menu neither opens nor closes.
 */
#include "screens/city/PopupMenu.h"

#include <algorithm>

#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr float kGapBesideMainButton = 4;
constexpr float kClosingSeconds = 0.2f;
constexpr float kMakingRoomSeconds = 0.5f;
constexpr float kRingLift = 5;

// A new move takes the place of an unfinished one, so an item always ends where it belongs.
void moveItem(Button& item, engine::ActionPtr move) {
    item.stopAllActions();
    item.run(std::move(move));
}

}  // namespace

bool PopupMenu::init(Vec2 mainPosition, std::string_view normal, std::string_view selected) {
    mainPosition_ = mainPosition;
    mainButton_ = place(button({normal, selected}), mainPosition).z(1);
    setDistance(0);
    return mainButton_ != nullptr;
}

void PopupMenu::setDistance(float spacing) {
    for (Arm& arm : arms_) {
        // With a spacing of 50, the upper arm gets a start 54 above the main button and a step of
        // 50 upwards.
        arm.row.setLine(mainPosition_ + arm.direction * (spacing + kGapBesideMainButton), arm.direction * spacing);
    }
}

void PopupMenu::addMenu(std::string_view pictureName, popupType arm, int functionId) {
    addItem(pictureName, arm, functionId);
}

void PopupMenu::addMenuByAction(std::string_view pictureName, popupType arm, int functionId) {
    Button* added = addItem(pictureName, arm, functionId);
    // An arm that this menu lacks, such as TopRow, adds nothing and leaves the previous entering
    // item as it was.
    if (!added) return;
    entering_ = added;
    enteredArm_ = findArm(arm);
    entering_->setVisible(false);
}

Button* PopupMenu::addItem(std::string_view pictureName, popupType type, int functionId) {
    const auto arm = std::ranges::find(arms_, type, &Arm::type);
    if (arm == arms_.end()) return nullptr;
    Button* added = arm->row.add(*this, functionId, pictureName);
    added->setDelegate(this);
    // In a closed menu the item waits hidden on the main button, which is where the opening move
    // starts.
    added->setPosition(opened_ ? arm->row.placeOf(*added) : mainPosition_);
    added->setVisible(opened_);
    return added;
}

void PopupMenu::runMoveActionPre() {
    if (opened_) {
        const ButtonRow& row = enteredArm_->row;
        for (Button* item : row.buttons()) moveItem(*item, act::moveTo(kMakingRoomSeconds, row.placeOf(*item)));
    } else {
        openPopupMenu();
        // openPopupMenu makes every item visible, so the entering one has to be hidden again until
        // its burst.
        if (entering_) entering_->setVisible(false);
    }
}

void PopupMenu::showBoomAni(int functionId) {
    if (Button* target = functionId > 0 ? enteredArm_->row.find(functionId) : entering_) {
        playNewFunctionBurst(*target, kRingLift);
    }
}

void PopupMenu::openPopupMenu() {
    if (!ready_ || opened_) return;
    beginMove(MainButtonDownType::Opened, duration_);
    mainButton_->setSelect();
    for (const Arm& arm : arms_) {
        for (Button* item : arm.row.buttons()) {
            item->setVisible(true);
            moveItem(*item, act::elasticOut(act::moveTo(duration_, arm.row.placeOf(*item))));
        }
    }
}

void PopupMenu::closePopupMenu() {
    if (!ready_) return;
    beginMove(MainButtonDownType::Closed, kClosingSeconds);
    mainButton_->setUnselect();
    for (const Arm& arm : arms_) {
        for (Button* item : arm.row.buttons()) {
            // An item hides only after it has arrived. If the menu is opened again meanwhile,
            // moveItem stops the whole sequence, and the hiding with it.
            moveItem(*item, act::sequence({act::moveTo(kClosingSeconds, mainPosition_), act::hide()}));
        }
    }
}

void PopupMenu::beginMove(MainButtonDownType type, float seconds) {
    if (delegate_) delegate_->onPopupMenuDown(type);
    opened_ = type == MainButtonDownType::Opened;
    touchReady_ = false;
    // A timer left from an unfinished move would let presses through too early, so it is dropped
    // first. By default presses wait 0.8 seconds after opening and 0.2 after closing.
    unschedule(&PopupMenu::takePresses);
    scheduleOnce(&PopupMenu::takePresses, seconds);
}

void PopupMenu::onButtondown(Node* button) {
    if (!touchReady_) {
        // The lifted finger has taken the open look from the main button.
        if (opened_) mainButton_->setSelect();
        return;
    }
    if (!opened_) return openPopupMenu();
    if (button == mainButton_) return closePopupMenu();
    for (const Arm& arm : arms_) {
        // Comparing the found button with the pressed one tells which arm it belongs to, and so
        // which arm the delegate hears of.
        if (arm.row.find(button->tag()) == button && delegate_) delegate_->popupCallBack(this, button->tag(), arm.type);
    }
}

const PopupMenu::Arm* PopupMenu::findArm(popupType type) const {
    const auto arm = std::ranges::find(arms_, type, &Arm::type);
    return arm == arms_.end() ? nullptr : &*arm;
}

Button* PopupMenu::item(int functionId) const {
    return childByTag<Button>(functionId);
}

std::optional<Vec2> PopupMenu::getIconPos() const {
    return entering_ ? enteredArm_->row.placeOf(entering_->tag()) : std::nullopt;
}

std::optional<Vec2> PopupMenu::getPosByFuncID(int functionId, popupType type) const {
    const Arm* arm = findArm(type);
    return arm ? arm->row.placeOf(functionId) : std::nullopt;
}

std::optional<Vec2> PopupMenu::getBtnPos(popupType type, int functionId) const {
    const std::optional<Vec2> open = getPosByFuncID(functionId, type);
    // On the left arm the direction is -1, so the subtraction moves the point 4 to the right, back
    // towards the main button. findArm cannot give null here, because a position was found on that
    // arm.
    return open ? std::optional(*open - findArm(type)->direction * kGapBesideMainButton) : std::nullopt;
}

}  // namespace oblin
