#include "screens/startup/StartupLayer.h"

#include "base/Log.h"
#include "core/ResourcePaths.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"

namespace oblin {
namespace {

constexpr float kFadeSeconds = 3;

}  // namespace

bool StartupLayer::init(NextScreen next) {
    logInfo("create startup layer...");
    next_ = std::move(next);
    if (auto* picture = addChild(engine::create<engine::Sprite>(kConfigFolder + "startup.png"))) {
        picture->setPosition({400, 240});
        picture->run(act::fadeOut(kFadeSeconds));
    }
    // On the layer itself, so that the game starts even without the picture.
    scheduleOnce(&StartupLayer::showNext, kFadeSeconds);
    return true;
}

void StartupLayer::showNext() {
    logInfo("showLoginScene...");
    engine::Node& scene = *parent();
    removeFromParent();
    next_(scene);
}

}  // namespace oblin
