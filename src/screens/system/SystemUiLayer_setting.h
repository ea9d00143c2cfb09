// The settings: mute, the two volumes, and hiding the other players. They take effect at once and are never saved.
#pragma once

#include "screens/system/SystemWindow.h"

namespace oblin {

class ControlSliderEx;

class SystemUiLayer_setting : public SystemWindow {
public:
    static engine::Ref<SystemUiLayer_setting> create() { return engine::create<SystemUiLayer_setting>(); }
    bool init();

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    // Gives the tick.
    Node* addTickBox(Vec2 at);
    ControlSliderEx* addVolumeSlider(Vec2 at, float volume, void (*setVolume)(float));
    void showSwitches();

    Node* muteTick_ = nullptr;
    Node* hideTick_ = nullptr;
    ControlSliderEx* effectSlider_ = nullptr;
    ControlSliderEx* musicSlider_ = nullptr;
};

}  // namespace oblin
