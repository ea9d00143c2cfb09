/*
 * Fades one picture out, then removes itself and hands its scene to the callback given to init.
 */
#include "screens/startup/StartupLayer.h"

#include "base/Log.h"
#include "core/ResourcePaths.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr float kFadeSeconds = 3;

}  // namespace

bool StartupLayer::init(NextScreen next) {
    logInfo("create startup layer...");
    next_ = std::move(next);
    place(this, picture(kConfigFolder + "startup.png"), {400, 240}).run(act::fadeOut(kFadeSeconds));
    scheduleOnce(&StartupLayer::showNext, kFadeSeconds);
    return true;
}

// The parent is read before the removal, because the layer has none afterwards.
void StartupLayer::showNext() {
    logInfo("showLoginScene...");
    engine::Node& scene = *parent();
    removeFromParent();
    next_(scene);
}

}  // namespace oblin
