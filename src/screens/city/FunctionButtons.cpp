/*
 * Makes buttons for the player's open functions, in the top row or in the menu, and flies a newly
 * announced icon to its place. The first set is made when the server's function states arrive. A
 * later push only queues an announcement in CPopWinList; the button comes from a call of
 * addOpenFuncButton() that is not initial. When the announcing window releases its icon,
 * moveFuncIcon() starts the flight, and removeNewFuncIcon() closes the window and lets the other
 * pop-ups go on.
 */
#include "screens/city/FunctionButtons.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/city/HudTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "screens/city/HudTag.h"
#include "screens/common/ScreenRoles.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Vec2 kMenuPosition{756, 40};
constexpr float kMenuSpacing = 70;
constexpr Vec2 kFlightStart{400, 254};
constexpr float kFlightSeconds = 1;
constexpr float kRingLift = 3;
constexpr int kItemThatEntered = 0;
// Where an icon goes whose button is missing.
constexpr Vec2 kNowhere{};

bool isInMenu(IconPlace place) {
    return place == IconPlace::LeftArm || place == IconPlace::UpperArm;
}

popupType armOf(IconPlace place) {
    return place == IconPlace::LeftArm ? popupType::LeftArm : popupType::UpperArm;
}

}  // namespace

bool FunctionButtons::init(PopupMenuDelegate* hud) {
    hud_ = hud;
    // The menu reports its presses straight to the HUD. Top-row buttons report to this node, and
    // onButtondown() passes them on.
    menu_ = place(engine::create<PopupMenu>(kMenuPosition, "10201003", "10201002")).z(1).delegate(hud);
    menu_->setDistance(kMenuSpacing);

    observe(kFunctionChanged, &FunctionButtons::onPushUpdateFuncsResp);
    // A null state or a failed answer makes no buttons and does not set the menu ready.
    observe(kFunctionStatesAnswered, [this](const NetworkState* state) {
        if (state && state->ok()) createFuncBtns();
    });
    observe(kPopUpIconReleased, &FunctionButtons::moveFuncIcon);
    return true;
}

void FunctionButtons::createFuncBtns() {
    for (const auto& [id, function] : player().functions) addOpenFuncButton(id, true);
    menu_->setReady();
    if (globals().campChoicePending) openCampChoice();
}

void FunctionButtons::addOpenFuncButton(int functionId, bool initial) {
    const FunctionRow row = FunctionRow::load(functionId);
    // The initial pass walks over player().functions itself, so its ids are there already. For a
    // new one, try_emplace leaves an entry that exists untouched.
    if (!initial && row.place > IconPlace::None) player().functions.try_emplace(functionId);
    // An activity is reached through the activity panel.
    if (row.style == FunctionStyle::Activity) return;

    if (row.place == IconPlace::TopRow) {
        addSpecialFuncButton(row.picture, functionId, initial);
    } else if (isInMenu(row.place) && initial) {
        menu_->addMenu(row.picture, armOf(row.place), functionId);
    } else if (isInMenu(row.place)) {
        menu_->addMenuByAction(row.picture, armOf(row.place), functionId);
    } else if (functionId == func::kCamp && !initial && CNewGuideIDList::getInstance()->pendingIds.empty()) {
        // Reached when the camp has a place in neither the row nor the menu: its opening brings
        // the choice screen at once, unless guide ids are still pending.
        openCampChoice();
    }
}

void FunctionButtons::addSpecialFuncButton(std::string_view pictureName, int functionId, bool initial) {
    Button* added = topRow_.add(*this, functionId, pictureName);
    added->setDelegate(this);
    added->setVisible(initial);
    // An insertion shifts the buttons behind it, so all are placed again, leftward from x 677:
    // 677, 597, 517 and so on.
    for (Button* button : topRow_.buttons()) button->setPosition(topRow_.placeOf(*button));
}

// Its opener shows or closes, and both the city's start and the pop-up queue may ask for it.
void FunctionButtons::openCampChoice() {
    if (findScreen(screen::kCampChoice, parent())) return;
    // Set only if the screen did open, or the other pop-ups would wait for a window that is not
    // there.
    if (openScreenOn(parent(), screen::kCampChoice)) CPopWinList::getInstance()->campShown = true;
}

Button* FunctionButtons::buttonOf(int functionId) const {
    Button* inTopRow = topRow_.find(functionId);
    return inTopRow ? inTopRow : menu_->item(functionId);
}

std::optional<Vec2> FunctionButtons::getFuncBtnPos(IconPlace place, int functionId) const {
    // The caller has to name the place where the function stands, since only that holder is asked.
    // A place outside the arms and the top row gives nothing.
    if (isInMenu(place)) return menu_->getBtnPos(armOf(place), functionId);
    return place == IconPlace::TopRow ? topRow_.placeOf(functionId) : std::nullopt;
}

void FunctionButtons::onButtondown(Node* button) {
    hud_->popupCallBack(button, button->tag(), popupType::TopRow);
}

void FunctionButtons::onPushUpdateFuncsResp(const FunctionState* function) {
    // Only a function that is now open counts, and only if its table row names an announcement. No
    // button is made here.
    if (!function || function->status != kFunctionOpen) return;
    if (const auto kind = FunctionRow::load(function->id).announcement()) {
        CPopWinList::getInstance()->openedFunctions.push_back({.kind = *kind, .functionId = function->id});
    }
}

// ---- The fly-in.

void FunctionButtons::moveFuncIcon(const NotifyData* release) {
    auto* window = findScreen<PopUpWindow>(screen::kAnyPopUp, parent());
    // Without a message or an open pop-up window there is nothing to fly, and the flags and the
    // queue stay as they are.
    if (!release || !window) return;
    // A launch that fails must clean up here, because otherwise it is the end of the flight that
    // closes the window and frees the queue.
    if (!launchIcon(release->type<PopupKind>(), *window)) return removeNewFuncIcon();
    // The window stays, unseen, and keeps the player's hands off the HUD until the icon has landed.
    findScreen(screen::kAnyPopUp, parent())->setVisible(false);
    window->removeIcon();
}

// False when the icon has nowhere to go.
bool FunctionButtons::launchIcon(PopupKind kind, const PopUpWindow& window) {
    const std::string icon = window.getIconID();
    // Only a function goes on below the switch, since its target depends on where its button
    // stands. Activities, tasks, skills and equipment fly to a fixed button and spin, as they
    // vanish into one that exists.
    switch (kind) {
        case PopupKind::Function: break;
        case PopupKind::Activity: flyToTopRow(icon, Flight::Spinning, func::kActivities); return true;
        case PopupKind::TaskEntry: flyIntoMenuItem(icon, func::kTasks, kItemThatEntered); return true;
        case PopupKind::Skill:
            flyIntoMenuItem(kSkillIconFolder + icon + ".jpg", func::kSkills, func::kSkills);
            return true;
        case PopupKind::Equipment:
            flyIntoMenuItem(goodsPictureName(icon), func::kAttributes, func::kAttributes);
            return true;
        default: return false;
    }

    const int functionId = window.announcedId();
    if (isInTopRow(functionId)) {
        flyToTopRow(icon, Flight::Straight, functionId);
        return true;
    }
    // In the menu the icon needs both a reserved position and the function's item; if either is
    // missing, the caller closes the window without a flight.
    const std::optional<Vec2> reserved = menu_->getIconPos();
    if (!reserved || !menu_->item(functionId)) return false;
    menu_->runMoveActionPre();
    playMoveIconAnimation(icon, Flight::Straight, *reserved, [this] { menu_->showBoomAni(kItemThatEntered); });
    return true;
}

void FunctionButtons::flyToTopRow(std::string_view icon, Flight flight, int functionId) {
    playMoveIconAnimation(icon, flight, topRow_.placeOf(functionId).value_or(kNowhere),
                          [this, functionId] { showNewSpecialIcon(functionId); });
}

void FunctionButtons::showNewSpecialIcon(int functionId) {
    // The button is looked up again when the icon lands, so one that has gone by then is passed
    // over.
    if (Button* target = topRow_.find(functionId)) playNewFunctionBurst(*target, kRingLift);
}

// functionId picks the place to fly to, burstOn the item that flashes there. They differ for a
// task entry, which flies to the tasks item but bursts on kItemThatEntered.
void FunctionButtons::flyIntoMenuItem(std::string_view icon, int functionId, int burstOn) {
    menu_->openPopupMenu();
    const Vec2 target = menu_->getPosByFuncID(functionId, popupType::LeftArm).value_or(kNowhere);
    playMoveIconAnimation(icon, Flight::Spinning, target, [this, burstOn] { menu_->showBoomAni(burstOn); });
}

void FunctionButtons::playMoveIconAnimation(std::string_view icon, Flight flight, Vec2 target,
                                            std::function<void()> burst) {
    engine::ActionPtr motion = act::moveTo(kFlightSeconds, target);
    if (flight == Flight::Spinning) {
        // All three run for the same second, so the icon has shrunk to a fifth of its size just as
        // it arrives.
        motion = act::parallel({motion, act::scaleTo(kFlightSeconds, 0.2f), act::rotateBy(kFlightSeconds, 1500)});
    }
    // The order matters: flight, burst, clean-up. The clean-up removes the very icon that runs
    // this sequence, so it must be the last step.
    place(picture(icon), kFlightStart, HudTag::FlyingIcon)
        .z(1)
        .run(act::sequence({motion, act::call(std::move(burst)), act::call([this] { removeNewFuncIcon(); })}));
}

// Serves a flight that has ended and one that never began, so the icon may be missing. The flags
// are cleared before kPopUpsAllowed is posted, so that whoever hears it finds them down already.
void FunctionButtons::removeNewFuncIcon() {
    if (auto* icon = childByTag<engine::Sprite>(HudTag::FlyingIcon)) icon->removeFromParent();
    closeScreen(screen::kAnyPopUp, parent());
    CPopWinList& popUps = *CPopWinList::getInstance();
    popUps.functionShown = false;
    popUps.equipmentShown = false;
    post(kPopUpsAllowed, true);
}

}  // namespace oblin
