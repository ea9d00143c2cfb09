// What the lists of the server screen are made of: a server's button, and a row of two.
#pragma once

#include <string>
#include <vector>

#include "ui/Screen.h"
#include "ui/kit/UiObject.h"

namespace oblin {

class Button;
class ServiceSelectUILayer;

class serverSelectButtion : public Screen<engine::Node> {
public:
    static engine::Ref<serverSelectButtion> create(int kind, std::string name, int state, bool selected);
    bool init(int kind, std::string name, int state, bool selected);

    void setGreateParentDelegate(ServiceSelectUILayer* screen) { screen_ = screen; }
    const std::string& name() const { return name_; }
    bool isSelected() const;
    void setSelected(bool selected);

    void press();
    void onButtondown(Node* button) override;

private:
    std::string name_;
    Button* button_ = nullptr;
    ServiceSelectUILayer* screen_ = nullptr;
};

// Its buttons get their taps through the list, so a drag may start on one and a clipped one cannot be hit.
class serversSelectListboxWg : public kit::UiObject {
public:
    static constexpr Size kSize{588, 56};

    bool init();
    void addItem(const engine::Ref<serverSelectButtion>& button);
    bool isFull() const { return buttons_.size() == 2; }

    void onTouchEnded(const engine::Touch& touch) override;

private:
    std::vector<engine::Ref<serverSelectButtion>> buttons_;
};

}  // namespace oblin
