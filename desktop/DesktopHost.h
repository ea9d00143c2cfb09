// The host of the desktop window, whose message boxes and input method it lends to the game.
#pragma once

#include "desktop/FolderHost.h"

namespace oblin::desktop {

class DesktopHost : public FolderHost {
public:
    // Installed for as long as it lives.
    explicit DesktopHost(Options options);
    ~DesktopHost() override;

    void showMessageBox(const std::string& message, const std::string& title) override;
    void showKeyboard(bool shown) override;
};

}  // namespace oblin::desktop
