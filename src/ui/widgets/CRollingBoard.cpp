/*
 * Scrolls queued texts from right to left through a clipped strip. Once scheduleToRolling has been
 * called, a tick each second looks at the queue and starts its front text; the end of that scroll
 * calls scheduleCallback, which drops the text. The scrolling_ flag keeps the ticks from
 * restarting a text under way.
 */
#include "ui/widgets/CRollingBoard.h"

#include "engine/draw/Clipping.h"
#include "engine/scene/Stage.h"
#include "ui/Layout.h"
#include "ui/SceneEx.h"

namespace oblin {
namespace {

constexpr Size kStrip{500, 30};
constexpr Vec2 kTextStart{550, 0};
constexpr float kPointsPerSecond = 100;
constexpr float kPauseSeconds = 0.5f;

bool runningSceneAllowsMarquee() {
    // No scene, or one that is not a SceneEx, counts as allowing the banner.
    const auto* scene = dynamic_cast<const SceneEx*>(engine::Stage::instance().runningScene());
    return !scene || scene->allowsMarquee();
}

}  // namespace

bool CRollingBoard::init() {
    setSize(place(this, picture("12401004"), Helper::center() + Vec2{0, 150})->size());
    Node* strip =
        place(this, engine::create<engine::ScissorNode>(kStrip), Helper::center() + Vec2{0, 155}).anchor(kMiddle);
    label_ = place(strip, label("", regular(20, kYellow)), kTextStart).anchor(kLeftBottom);
    setVisible(false);
    observe(kMarqueeQueued, &CRollingBoard::notifyCenterCallback);
    return true;
}

void CRollingBoard::scheduleToRolling() {
    schedule(&CRollingBoard::scheduleRolling, 1);
}

void CRollingBoard::scheduleRolling() {
    if (g_arrTexts.empty()) {
        scrolling_ = false;
        return;
    }
    if (scrolling_ || !runningSceneAllowsMarquee()) return;

    scrolling_ = true;
    setVisible(true);
    // A scroll left over from before the queue ran empty would otherwise finish later and drop the
    // new text.
    label_->stopAllActions();
    label_->setText(g_arrTexts.front());
    label_->setPosition(kTextStart);
    // A text 200 wide travels 750 in 7.5 s and ends at x = -200, just past the strip's left edge.
    const float way = kTextStart.x + label_->width();
    label_->run(act::sequence({act::delay(kPauseSeconds), act::moveBy(way / kPointsPerSecond, {-way, 0}),
                               act::delay(kPauseSeconds), act::call([this] { scheduleCallback(); })}));
}

void CRollingBoard::scheduleCallback() {
    scrolling_ = false;
    if (!g_arrTexts.empty()) g_arrTexts.pop_front();
    // With more texts waiting, the banner stays up until the next tick.
    if (g_arrTexts.empty()) setVisible(false);
}

void CRollingBoard::notifyCenterCallback() {
    if (runningSceneAllowsMarquee()) setVisible(true);
}

}  // namespace oblin
