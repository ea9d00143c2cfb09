#include "screens/battle/StartCountdown.h"

#include "ui/Layout.h"

namespace oblin {
namespace {

// Digit pictures are numbered from 1, so these read 3, 2 and 1.
constexpr std::string_view kBeats[] = {"13501004", "13501003", "13501002", "11501022"};
constexpr float kBeatSeconds = 0.8f;
constexpr float kLingerSeconds = 0.25f;

}  // namespace

bool StartCountdown::init(std::function<void()> done) {
    done_ = std::move(done);
    schedule(&StartCountdown::calcWaitTime, kBeatSeconds);
    return Sprite::init();
}

// "Go" stays for a whole beat as well, and a little more.
void StartCountdown::calcWaitTime() {
    if (next_ < std::size(kBeats)) {
        setFrame(pictureFrame(kBeats[next_++]));
        setScale(5);
        run(act::exponentialIn(act::scaleTo(0.1f, 1)));
        return;
    }
    unschedule(&StartCountdown::calcWaitTime);
    after(kLingerSeconds, [this] {
        removeFromParent();
        done_();
    });
}

}  // namespace oblin
