// The desktop window: it owns the GL context, turns its events into the game's entries and runs the frames.
#pragma once

#include <memory>

#include "app/GameApp.h"
#include "desktop/BattleKeys.h"
#include "desktop/Options.h"

struct SDL_Window;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;
union SDL_Event;

namespace oblin::desktop {

class Window {
public:
    // Throws std::runtime_error when there is no display or no OpenGL ES 2.0.
    explicit Window(const Options& options);

    // Until the window is closed or the game ends.
    void play();

private:
    void measure();
    void handle(const SDL_Event& event);
    void onKeyDown(const SDL_KeyboardEvent& event);
    void onWindowEvent(const SDL_WindowEvent& event);
    Vec2 shareOfWindow(int x, int y) const;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
    Fingers fingers_;
    BattleKeys keys_{fingers_, [] { return GameApp::instance().fightControlsShown(); }};
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
    bool minimised_ = false;
    bool closed_ = false;
};

}  // namespace oblin::desktop
