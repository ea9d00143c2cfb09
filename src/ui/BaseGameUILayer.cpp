/*
 * Gives modal panels their window, their closing and their place in the shared count of open
 * panels. onEnter and onExit work as a pair: what one counts the other takes off, and the last
 * panel to leave is announced. confirmSpending either lays a warning box on the panel or goes
 * straight to onWarningOpation.
 */
#include "ui/BaseGameUILayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/MusicManager.h"
#include "model/login/LoginTopics.h"
#include "ui/CWarningBoxUILayer.h"
#include "ui/Layout.h"
#include "ui/UiTopics.h"
#include "ui/kit/UiHelper.h"

namespace oblin {

BaseGameUILayer::BaseGameUILayer() {
    // Set in the constructor, so that a subclass's init may still change them.
    setZ(kDefaultZ);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    observe(kConnectionFailed, [] { showTipOf("TIP_ERROR_CONNECTION"); });
}

Vec2 BaseGameUILayer::getCenterAnchorZero() const {
    return com::tavelin::UiHelper::getDialogInitPosition(size());
}

void BaseGameUILayer::menuCloseCallback(engine::Node*) {
    music().playSoundWithFile("click");
    globals().pushOnNewComerGuide(kGuideAdvance);
    post(kPanelCloseButtonPressed);
    // Comes last, since it may drop the last reference to the panel.
    removeFromParent();
}

void BaseGameUILayer::createDialog(Size size, std::string_view title) {
    const auto [wide, high] = size;
    setSize(size);
    place(nineSlice("9901044", size), {}, kBackgroundTag).anchor(kLeftBottom);
    const float corner = place(picture("9905021"), {0, high}).anchor(kLeftBottom)->width();
    place(picture("9905021"), {wide, high}).anchor(kRightBottom).flipped();
    // The bar laps over each corner by a point, so that no seam shows.
    engine::Node* bar = place(nineSlice("9905022", {}), {wide / 2, high}).anchor(kMiddleBottom);
    // With a width of 400 and corners of 30, the bar is 340 + 2 = 342 wide, centred at 200.
    bar->setSize({std::trunc(wide - 2 * corner) + 2, bar->height()});
    if (!title.empty()) place(picture(title), {wide / 2, high + 7}).anchor(kMiddleBottom);
}

Button* BaseGameUILayer::createDialogWithCloseBtn(Size size, std::string_view title) {
    createDialog(size, title);
    Button* close = place(button(kCloseButton), {size.width - 8, size.height + 20}, engine::Tag::kNone);
    // menuCloseCallback plays the click itself.
    close->setClickSound(false);
    close->setOnPress([this, close] { menuCloseCallback(close); });
    return close;
}

void BaseGameUILayer::confirmSpending(std::string_view coloredText, int kind) {
    if (!CWarningInfo::getInstance()->isShowConsumerWarning(tag(), kind)) return onWarningOpation(kind);
    const auto box = CWarningBoxUILayer::create(coloredText, kind);
    // Added first, because autoPosition measures the parent and does nothing without one.
    addChild(box);
    box->autoPosition();
}

void BaseGameUILayer::onEnter() {
    if (sceneScreen_) return onOpened();
    setUserData(popUp_ ? kPopUpMark : kPanelMark);
    // An observer may close the panel again, and its leaving must then find it counted.
    if (!popUp_) ++globals().openPanelCount;
    post(popUp_ ? kPopUpOpened : kPanelOpened);
    if (globals().inCity) post(kHeroHalted, 1);
    // If an observer closed the panel just now, onExit has already run onClosing and onClosed, and
    // onOpened must not follow.
    if (isOnStage()) onOpened();
}

void BaseGameUILayer::onExit() {
    onClosing();
    // Both flags must be as they were on entering, or the count no longer matches.
    if (sceneScreen_) {
        // Not counted when it came.
    } else if (popUp_) {
        post(kPopUpClosed);
    } else if (--globals().openPanelCount == 0) {
        post(kLastPanelClosed);
    }
    onClosed();
}

}  // namespace oblin
