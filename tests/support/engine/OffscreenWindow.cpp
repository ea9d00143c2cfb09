#include "support/engine/OffscreenWindow.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

// The leak check only guesses at the extent of a loaded driver's thread-local blocks, and crashes when it guesses
// wrong.
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace oblin::test {
namespace {

// Tests draw into the lower-left part of it, so they may choose any frame size up to this.
constexpr int kWidth = 1600;
constexpr int kHeight = 960;

SDL_GLContext open() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "none", 0);
    // Tests run side by side; the software driver would start a thread per core in each.
    setenv("LP_NUM_THREADS", "0", 0);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Window* window = SDL_CreateWindow("Oblin", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    return window ? SDL_GL_CreateContext(window) : nullptr;
}

}  // namespace

void openOffscreenWindow() {
    static const SDL_GLContext context = open();
    if (context) return;
    std::fprintf(stderr, "No off-screen OpenGL ES context: %s\n", SDL_GetError());
    std::abort();
}

}  // namespace oblin::test
