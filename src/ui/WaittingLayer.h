// The spinning wheel that takes every touch while an answer is awaited. Helper::showWaitting puts one up.
#pragma once

#include <string>
#include <string_view>

#include "core/notify/Observing.h"
#include "engine/scene/Layer.h"
#include "ui/WeakCallback.h"

namespace oblin {

class WaittingLayer : public Observing<engine::Layer> {
public:
    static constexpr int kTouchPriority = -256;

    static engine::Ref<WaittingLayer> create(std::string_view timeoutText);
    bool init(std::string_view timeoutText);

    // Then it hides, shows its tip and makes the call. A lost line brings that on at once, without the tip.
    void timeOutAfter(float seconds, WeakCallback onTimeout);
    // Nothing for an empty text.
    void showTimeoutTip() const;
    void hide() { removeFromParent(); }

    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void giveUp(bool withTip);

    std::string timeoutText_;
    WeakCallback onTimeout_;
};

}  // namespace oblin
