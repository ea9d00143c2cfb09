// One page of the story that a new hero is told: a picture, and a text that unrolls over it. A first touch shows the
// whole text and a second ends the page; left alone, it ends by itself.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"

namespace oblin {

namespace engine {
class ProgressTimer;
}

class PrologueChapter : public engine::Layer {
public:
    // Of the black curtain that rises on a page, and that falls on the role screen before it.
    static constexpr float kFadeSeconds = 2;
    static constexpr int kCurtainZ = 6;

    enum class Tag { Picture = 14, Text = 15, Curtain = 16 };

    struct Script {
        std::string_view picture;
        std::string_view text;
        float revealSeconds;
    };

    bool init(const Script& script, std::function<void()> onEnd);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void showWholeText();
    void end() { onEnd_(); }

    engine::ProgressTimer* text_ = nullptr;
    std::function<void()> onEnd_;
};

}  // namespace oblin
