/*
 * Opens an SDL window with an OpenGL ES context and runs the game in it. Each turn of the loop in
 * play hands over the waiting events, measures the window, runs and shows a frame and sleeps until
 * the next is due. Mouse and touch events become fingers, keys go to the battle or to text entry,
 * and window events set the flags that pause or end the loop.
 */
#include "desktop/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <thread>
#include <utility>

namespace oblin::desktop {
namespace {

using Time = std::chrono::steady_clock;

// The game steps 60 times a second, so more frames than that show nothing new.
constexpr std::chrono::microseconds kFrameTime{1'000'000 / 60};
constexpr int kStencilBits = 8;
constexpr Fingers::Key kMouse{Fingers::Source::Mouse};

// Takes pointers and bools alike: null or false throws, with SDL's latest error as the reason.
template <class Result>
Result require(Result result, std::string_view what) {
    if (!result) throw std::runtime_error(fmt::format("cannot {}: {}", what, SDL_GetError()));
    return result;
}

SDL_Window* openWindow(const Options& options) {
    // Otherwise SDL would report a touch as a mouse press too, and one finger would land twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0, "open the display");
    // With no display SDL falls back on a window that nobody can see.
    if (SDL_GetCurrentVideoDriver() == std::string_view{"offscreen"} && !SDL_GetHint(SDL_HINT_VIDEODRIVER))
        throw std::runtime_error("there is no display to open a window on");
    // SDL reads these attributes when it creates the window and the context, so they are set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    return require(
        SDL_CreateWindow("Oblin", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width, options.height, flags),
        "open a window");
}

Fingers::Key screenFinger(const SDL_TouchFingerEvent& event) {
    return {Fingers::Source::Screen, event.fingerId};
}

}  // namespace

// The context is made from window_. Members are destroyed in reverse order, so it also goes before
// the window does.
Window::Window(const Options& options)
    : window_{openWindow(options), SDL_DestroyWindow},
      context_{require(SDL_GL_CreateContext(window_.get()), "start OpenGL ES 2.0"), SDL_GL_DeleteContext} {
    SDL_GL_SetSwapInterval(1);
    // SDL can begin with text input on, and while it is on onKeyDown passes no key to the battle.
    SDL_StopTextInput();
}

void Window::play() {
    measure();
    oblin_start(pixelWidth_, pixelHeight_);

    Time::time_point last = Time::now();
    Time::time_point due = last;
    while (!closed_) {
        SDL_Event event;
        // While minimised the loop draws nothing and sleeps until an event comes. Moving last on
        // keeps the time away out of the next frame's elapsed time.
        if (minimised_) {
            if (SDL_WaitEvent(&event)) handle(event);
            last = Time::now();
            continue;
        }
        while (SDL_PollEvent(&event)) handle(event);
        // Comes after the events, one of which may have resized the window, so the frame runs at
        // the new size.
        measure();
        keys_.tremble();

        const Time::time_point now = Time::now();
        // Runs from one frame's start to the next, with the swap and the sleep included.
        const std::chrono::duration<double> elapsed = now - std::exchange(last, now);
        if (!oblin_frame(elapsed.count(), pixelWidth_, pixelHeight_)) return;
        SDL_GL_SwapWindow(window_.get());

        // Where the swap does not wait for the display, this keeps the pace. A late frame is not made up for.
        due = std::max(due + kFrameTime, Time::now() - kFrameTime);
        // After a 10 ms frame this sleeps about 6.7 ms. After a 50 ms frame due is already past,
        // so it returns at once.
        std::this_thread::sleep_until(due);
    }
}

void Window::measure() {
    SDL_GL_GetDrawableSize(window_.get(), &pixelWidth_, &pixelHeight_);
    // Fingers are kept as shares of the window, so the pixels they are told in follow this size.
    fingers_.setFrameSize({static_cast<float>(pixelWidth_), static_cast<float>(pixelHeight_)});
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                fingers_.press(kMouse, shareOfWindow(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) fingers_.lift(kMouse);
            return;
        // Moves with no button held go no further, since no mouse finger is down.
        case SDL_MOUSEMOTION: return fingers_.move(kMouse, shareOfWindow(event.motion.x, event.motion.y));
        // SDL already gives touch places as shares of the window, unlike the mouse's.
        case SDL_FINGERDOWN: return fingers_.press(screenFinger(event.tfinger), {event.tfinger.x, event.tfinger.y});
        case SDL_FINGERMOTION: return fingers_.move(screenFinger(event.tfinger), {event.tfinger.x, event.tfinger.y});
        case SDL_FINGERUP: return fingers_.lift(screenFinger(event.tfinger));
        case SDL_KEYDOWN: return onKeyDown(event.key);
        // Passed on even during text input, so a key that was down when typing began does not stay
        // held.
        case SDL_KEYUP: return keys_.release(event.key.keysym.scancode);
        case SDL_TEXTINPUT: return oblin_text(event.text.text);
        case SDL_WINDOWEVENT: return onWindowEvent(event.window);
        case SDL_QUIT: closed_ = true;
    }
}

// Escape and back work whether or not text is being typed. Backspace and Enter are sent as
// characters here, because SDL_TEXTINPUT does not report them.
void Window::onKeyDown(const SDL_KeyboardEvent& event) {
    const SDL_Keycode key = event.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        // Holding the key down goes back one step, not many.
        if (!event.repeat) oblin_back_key();
    } else if (!SDL_IsTextInputActive()) {
        keys_.press(event.keysym.scancode);
    } else if (key == SDLK_BACKSPACE) {
        oblin_text("\b");
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        oblin_text("\n");
    }
}

void Window::onWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Releases go to another window from here on. The held keys must be forgotten too, or the
        // next tremble would put the thumb down again.
        case SDL_WINDOWEVENT_FOCUS_LOST: fingers_.cancelAll(); return keys_.forgetHeldKeys();
        case SDL_WINDOWEVENT_MINIMIZED:
            if (!std::exchange(minimised_, true)) oblin_background();
            return;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // A window also reports these when it was not minimised; the exchange lets the game
            // hear only of a real return.
            if (std::exchange(minimised_, false)) oblin_foreground();
            return;
    }
}

// Mouse places are in window units, which can differ from pixels on a dense display, so the
// window's size divides them: 400 of 800 gives 0.5.
Vec2 Window::shareOfWindow(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<float>(x) / static_cast<float>(width), static_cast<float>(y) / static_cast<float>(height)};
}

}  // namespace oblin::desktop
