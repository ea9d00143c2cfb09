/*
 * Banks real time in advance() and spends it in whole steps. A step settles a requested end or
 * scene change before any action or schedule runs, so what those ask for waits until the following
 * step. Drawing changes neither the clock nor the choice of scene.
 */
#include "engine/scene/Stage.h"

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/action/Action.h"
#include "engine/draw/Renderer.h"
#include "engine/io/Http.h"

namespace oblin::engine {
namespace {

// After a stall the game slows down rather than leaping ahead.
constexpr int kMostStepsPerFrame = 5;
// A 60 Hz display's frames jitter around the step; without this they would alternate between no step and two.
constexpr double kJitterSeconds = 0.002;

}  // namespace

Stage& Stage::instance() {
    return *Singleton<Stage>::getInstance();
}

// Scales and turns y upwards: with a window of 1600 x 960 and a design of 800 x 480, pixel (400,
// 240) becomes (200, 360).
Vec2 Stage::toDesign(Vec2 pixel) const {
    return {pixel.x * designSize_.width / frameSize_.width,
            designSize_.height - pixel.y * designSize_.height / frameSize_.height};
}

void Stage::replaceScene(Ref<Scene> scene) {
    if (check(scene, "no scene to show")) next_ = std::move(scene);
}

void Stage::resume() {
    paused_ = false;
    unspentSeconds_ = 0;
}

void Stage::advance(double realSeconds) {
    if (paused_) return;
    // The excess is dropped for good: a stall of 2 seconds still leaves 5 steps.
    unspentSeconds_ = std::min(unspentSeconds_ + realSeconds, double{kMostStepsPerFrame} * kStepSeconds);
    // The balance may go slightly below zero, which later frames pay back, so the average rate
    // holds.
    for (; unspentSeconds_ + kJitterSeconds >= kStepSeconds; unspentSeconds_ -= kStepSeconds) step();
}

void Stage::step(float seconds) {
    if (ended_) return;
    if (endRequested_) {
        next_.reset();
        switchTo(nullptr);
        ended_ = true;
    } else {
        // Emptied before the switch, so a replacement requested while the new scene enters is kept
        // for the next step.
        if (next_) switchTo(std::exchange(next_, nullptr));
        http().deliver();
        const float dt = seconds * timeScale_;
        Action::stepAll(dt);
        Scheduler::step(dt);
        ++frameCount_;
    }
    Owned::freeDisposed();
}

void Stage::switchTo(Ref<Scene> scene) {
    if (scene.get() == running_.get()) return;
    // The old scene leaves while it is still the running one; the new one is already running when
    // it enters.
    if (running_) running_->exit();
    running_ = std::move(scene);
    if (running_) running_->enterStage();
}

void Stage::draw() {
    Renderer& renderer = Renderer::instance();
    renderer.beginFrame(designSize_, static_cast<int>(frameSize_.width), static_cast<int>(frameSize_.height));
    if (running_) running_->visit(renderer, {});
    renderer.endFrame();
}

void Stage::showMessage(const std::string& title, const std::string& message) const {
    if (presenter_) {
        presenter_(title, message);
    } else {
        logError("{}: {}", title, message);
    }
}

}  // namespace oblin::engine
