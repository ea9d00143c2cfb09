// The frame loop: it holds the running scene, steps the game at a fixed rate and draws it stretched to the window.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Layer.h"

namespace oblin::engine {

class Stage {
public:
    // Many rules count frames, so a step is this long whatever the display's rate.
    static constexpr float kStepSeconds = 1.f / 60;

    static Stage& instance();

    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }
    // The window, in pixels.
    Size frameSize() const { return frameSize_; }
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    // From a pixel counted from the window's top left.
    Vec2 toDesign(Vec2 pixel) const;

    // Null before the first step and after the end.
    Scene* runningScene() const { return running_; }
    // The one that the next step shows: the replacement when one is due.
    Scene* upcomingScene() const { return next_ ? next_.get() : running_.get(); }
    // Both take effect at the next step; of two replacements the last wins.
    void replaceScene(Ref<Scene> scene);
    void end() { endRequested_ = true; }
    bool isEnding() const { return endRequested_; }
    bool hasEnded() const { return ended_; }

    // While paused, advance() takes no steps.
    void pause() { paused_ = true; }
    void resume();
    bool isPaused() const { return paused_; }

    // Scales the time that actions and schedules see.
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // Takes the steps that are due after so much real time.
    void advance(double realSeconds);
    // Scene change, HTTP answers, actions, schedules; then disposed nodes are freed.
    void step(float seconds = kStepSeconds);
    void draw();
    std::uint64_t frameCount() const { return frameCount_; }

    // The platform's message box. Without a presenter the message is logged.
    using MessagePresenter = std::function<void(const std::string& title, const std::string& message)>;
    void setMessagePresenter(MessagePresenter presenter) { presenter_ = std::move(presenter); }
    void showMessage(const std::string& title, const std::string& message) const;

private:
    void switchTo(Ref<Scene> scene);

    Size designSize_{800, 480};
    Size frameSize_{800, 480};
    Ref<Scene> running_;
    Ref<Scene> next_;
    MessagePresenter presenter_;
    double unspentSeconds_ = 0;
    std::uint64_t frameCount_ = 0;
    float timeScale_ = 1;
    bool paused_ = false;
    bool endRequested_ = false;
    bool ended_ = false;
};

}  // namespace oblin::engine
