// The small window that the system menu and the settings both stand in.
#pragma once

#include "ui/BaseGameUILayer.h"

namespace oblin {

class SystemWindow : public BaseGameUILayer {
protected:
    // With a close button. The title is a picture.
    void createWindow(std::string_view title);
};

}  // namespace oblin
