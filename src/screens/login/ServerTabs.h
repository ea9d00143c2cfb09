// The tabs of the server screen: one for each group of servers, on pages of five.
#pragma once

#include <vector>

#include "ui/kit/UiObject.h"

namespace oblin {

class ServiceSelectUILayer;

class serversTag : public engine::Node {
public:
    static engine::Ref<serversTag> create(int group, int firstNumber, int lastNumber);
    bool init(int group, int firstNumber, int lastNumber);

    void setServiceSelectDelegate(ServiceSelectUILayer* screen) { screen_ = screen; }
    void setSelected(bool selected);
    void showGroup() const;

private:
    int group_ = 0;
    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    ServiceSelectUILayer* screen_ = nullptr;
};

// Its tabs stand to both sides of its position.
class serversTagContainer : public kit::UiObject {
public:
    static constexpr Size kSize{429, 44};

    bool init();
    void addItem(const engine::Ref<serversTag>& tab);
    bool isFull() const { return tabs_.size() == 5; }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

private:
    std::vector<serversTag*> tabs_;
};

}  // namespace oblin
