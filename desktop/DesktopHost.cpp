/*
 * Registers itself as the game's host while it lives and serves message boxes and text input
 * through SDL.
 */
#include "desktop/DesktopHost.h"

#include <SDL.h>

#include "base/Log.h"

namespace oblin::desktop {

DesktopHost::DesktopHost(Options options) : FolderHost{std::move(options)} {
    install(this);
}

DesktopHost::~DesktopHost() {
    install(nullptr);
}

void DesktopHost::showMessageBox(const std::string& message, const std::string& title) {
    // Logged first, because the box holds up the caller until it is closed.
    logError("{}: {}", title, message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), SDL_GL_GetCurrentWindow());
}

void DesktopHost::showKeyboard(bool shown) {
    if (shown)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace oblin::desktop
