// The server's notice. The city's pop-ups wait while it shows.
#pragma once

#include "ui/BaseGameUILayer.h"

namespace oblin {

class SystemNoticeUiLayer : public BaseGameUILayer {
public:
    static engine::Ref<SystemNoticeUiLayer> createWithText(std::string_view notice) {
        return engine::create<SystemNoticeUiLayer>(notice);
    }
    bool init(std::string_view notice);

private:
    void onClosing() override;
};

}  // namespace oblin
