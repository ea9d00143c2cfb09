// An award's icon on the team screens. Touched, it shows the goods' name, description and price in a tip of its own
// on the running scene, in place of the one shown before.
#pragma once

#include <string>

#include "ui/kit/UiObject.h"

namespace oblin {

class MaterialTouchWidget : public kit::UiObject {
public:
    // The tip's tag on the running scene, which the team screens close whenever they act.
    static constexpr int kTipTag = 118;

    static engine::Ref<MaterialTouchWidget> create(int iconId, std::string name, std::string description, int price,
                                                   Vec2 point, bool touchable);
    bool init(int iconId, std::string name, std::string description, int price, Vec2 point, bool touchable);

    static void removeTip();

    // Only touches that begin on the icon.
    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void showTip(Vec2 point) const;

    engine::Node* icon_ = nullptr;
    std::string name_;
    std::string description_;
    int price_ = 0;
    bool touchable_ = false;
};

}  // namespace oblin
