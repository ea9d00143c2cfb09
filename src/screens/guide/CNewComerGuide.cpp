/*
 * Runs a guide as a small state machine over its numbered steps. createArrowByType() shows the
 * current step, a progress notice leads to advance() or wait(), and advance() decides how the next
 * step appears. The timer set by giveUpIn() ends a guide that gets stuck. Ending means leaving the
 * parent, and onExit() then takes the guide off the list, so other ways of removal clean up too.
 */
#include "screens/guide/CNewComerGuide.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

// Ahead of every button, behind the waiting layer.
constexpr int kTouchPriority = -200;
constexpr int kArrowTag = 1;
constexpr Vec2 kMenuButton{760, 40};
constexpr TextStyle kArrowText = bold(17, {39, 34, 3});
constexpr float kPatienceSeconds = 10;
// A screen is awaited while the hero walks to it, perhaps through two cities.
constexpr float kWalkSeconds = 30;

}  // namespace

bool CNewComerGuide::init() {
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    observe(kGuideProgressed, &CNewComerGuide::onProgress);
    return true;
}

void CNewComerGuide::setGuideID(int guideId) {
    guideId_ = guideId;
    steps_ = CGuideInfo::load(guideId);
    step_ = 1;
    // A walk that was under way may yet open a screen over the first step's button.
    schedule(&CNewComerGuide::closeAllSys, 0.5f);
    createArrowByType();
}

// However it leaves, the guide is over.
void CNewComerGuide::onExit() {
    stopObserving(kGuideProgressed);
    CNewGuideIDList& guides = *CNewGuideIDList::getInstance();
    guides.removeListByID(guideId_);
    guides.active = false;
}

// False lets the touch through to the button below. Until an arrow has been drawn, and while the
// guide waits, the whole screen is blocked.
bool CNewComerGuide::onTouchBegan(const engine::Touch& touch) {
    const auto step = steps_.find(step_);
    const bool passes = gateUp_ && !waiting_ && step != steps_.end() && step->second.area().contains(touch.location);
    return !passes;
}

void CNewComerGuide::createArrowByType() {
    const auto found = steps_.find(step_);
    if (found == steps_.end()) return endGuide();
    CGuideInfo& step = found->second;
    // Stored before any call to advance(), which reads it to time the step after this one.
    showType_ = step.showType;

    const CityHud* hud = cityHud();
    // With the menu already open there is nothing left to press in this step, so it is passed
    // over.
    if (step.centre == kMenuButton && hud && hud->isMenuOpen()) return advance();

    if (step.arrow) {
        if (step.functionId != CGuideInfo::kFixedPlace) {
            step.alignWith((hud ? hud->getFuncBtnPos(step.iconPlace, step.functionId) : std::nullopt).value_or(Vec2{}));
        }
        drawArrow(step);
        gateUp_ = true;
    }
    giveUpIn(kPatienceSeconds);
}

void CNewComerGuide::drawArrow(const CGuideInfo& step) {
    const GuideArrow& look = *step.arrow;
    engine::Sprite* arrow =
        place(this, picture(look.picture), step.arrowPosition(), kArrowTag).run(bob(look.heading * 20));
    arrow->setFlipX(look.flipX);
    arrow->setFlipY(look.flipY);
    place(arrow, label(step.text, kArrowText), look.textAt).fit(140);
}

void CNewComerGuide::onProgress(const NotifyData* report) {
    if (!report) return;
    if (report->is(kGuideAdvance)) {
        advance();
    } else {
        wait();
    }
}

void CNewComerGuide::advance() {
    // Drops the patience timer and the repeated closing along with any pending show, so each
    // branch below has to arrange its own way on or out.
    unscheduleAll();
    removeChildByTag(kArrowTag);
    waiting_ = false;
    // Steps must be numbered from 1 without gaps: with three steps, reaching 4 ends the guide.
    if (++step_ > std::ssize(steps_)) return endGuide();

    // Still the show type of the step just left.
    switch (showType_) {
        case GuideShowType::AtOnce: createArrowByType(); break;
        case GuideShowType::Soon:
            gateUp_ = false;
            scheduleOnce(&CNewComerGuide::createArrowByType, 0.5f);
            break;
        case GuideShowType::WithNpcTalk:
        case GuideShowType::WithInstanceSelection:
            gateUp_ = false;
            scheduleOnce(&CNewComerGuide::startWatching, 1);
            giveUpIn(kWalkSeconds);
            break;
        default: giveUpIn(kPatienceSeconds); break;
    }
}

void CNewComerGuide::wait() {
    // The closing repeated since setGuideID() would otherwise shut a screen that opens during the
    // wait.
    unschedule(&CNewComerGuide::closeAllSys);
    removeChildByTag(kArrowTag);
    waiting_ = true;
    giveUpIn(kPatienceSeconds);
}

void CNewComerGuide::startWatching() {
    schedule(&CNewComerGuide::watchForScreen);
}

void CNewComerGuide::watchForScreen() {
    const bool wantsTalk = showType_ == GuideShowType::WithNpcTalk;
    if (!(wantsTalk ? findScreen(screen::kNpcTalk) : findScreen(screen::kInstanceSelection))) return;
    // Stops the watch before drawing, or the next look would find the same screen and add another
    // arrow.
    unschedule(&CNewComerGuide::watchForScreen);
    createArrowByType();
}

void CNewComerGuide::closeAllSys() {
    globals().closeAllSys();
}

// Replaces the earlier limit instead of adding to it: an arrow that appears 25 seconds into a 30
// second walk still gets its full 10.
void CNewComerGuide::giveUpIn(float seconds) {
    unschedule(&CNewComerGuide::endGuide);
    scheduleOnce(&CNewComerGuide::endGuide, seconds);
}

void CNewComerGuide::endGuide() {
    removeFromParent();
}

}  // namespace oblin
