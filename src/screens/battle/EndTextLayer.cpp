/*
 * Dims the fight and lets a repeating timer stamp one picture of the table per tick. The last
 * stamp trades that timer for a single delayed close.
 */
#include "screens/battle/EndTextLayer.h"

#include "core/notify/NotificationCenterEx.h"
#include "engine/draw/ColorLayer.h"
#include "model/battle/BattleTopics.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

struct EndTextInfo {
    std::string_view picture;
    Vec2 at;
};

constexpr EndTextInfo kEndTexts[] = {
    {"10501016", {263, 243}}, {"10501017", {353, 243}}, {"10501014", {446, 243}}, {"10501015", {535, 243}}};
constexpr float kSecondsBetweenStamps = 0.08f;
constexpr float kStampSeconds = 0.2f;
constexpr float kReadingSeconds = 1;

}  // namespace

bool EndTextLayer::init() {
    place(this, engine::create<engine::ColorLayer>(Color{50, 50, 50, 180}));
    place(this, picture("10501013"), {422, 201});
    schedule(&EndTextLayer::stampNext, kSecondsBetweenStamps);
    return true;
}

void EndTextLayer::stampNext() {
    const EndTextInfo& stamp = kEndTexts[next_];
    // Landing takes 0.2 s and the next stamp comes after 0.08 s, so several pictures are in flight
    // at once, each with its own shake.
    place(this, picture(stamp.picture), stamp.at)
        .scale(1.5f)
        .run(act::sequence(
            {act::exponentialIn(act::scaleTo(kStampSeconds, 1)), act::call([] { post(kScreenShakeDue); })}));
    // After the fourth stamp next_ is 4, past the table's end: the timer must stop before another
    // tick.
    if (++next_ < std::size(kEndTexts)) return;

    unschedule(&EndTextLayer::stampNext);
    scheduleOnce(&EndTextLayer::close, kStampSeconds + kReadingSeconds);
}

void EndTextLayer::close() {
    removeFromParent();
    post(kEndTextsStamped);
}

}  // namespace oblin
