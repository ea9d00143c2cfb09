// The application: it sets up the display, the resource folder and the configuration, and puts up the first scene.
#pragma once

#include "base/Geometry.h"

namespace oblin {

namespace engine {
class Audio;
}

class GameApp {
public:
    static constexpr Size kDesignSize{800, 480};

    static GameApp& instance();
    GameApp();
    ~GameApp();

    // Sizes are the window's, in pixels.
    bool start(Size frameSize);
    // All of start() but the first scene.
    void configure(Size frameSize);
    // Takes the steps that are due and draws. False once the game has ended.
    bool frame(double seconds, Size frameSize);

    void enterBackground();
    void enterForeground();

    // Whether a fight's controls stand ready, which a host's keys may then press.
    bool fightControlsShown() const;

private:
    engine::Audio& audio_;
    bool keyboardShown_ = false;
};

}  // namespace oblin
