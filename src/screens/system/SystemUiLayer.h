// The system menu: the settings, another account, leaving the game, and the notice.
#pragma once

#include "screens/system/SystemWindow.h"

namespace oblin {

class SystemUiLayer : public SystemWindow {
public:
    static engine::Ref<SystemUiLayer> create() { return engine::create<SystemUiLayer>(); }
    bool init();

private:
    void addEntry(std::string_view caption, std::string_view icon, Vec2 at, void (SystemUiLayer::*action)());

    void openSettings();
    void switchAccount();
    void askToLeave();
    void askForNotice();
};

}  // namespace oblin
