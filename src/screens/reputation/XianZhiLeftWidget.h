// The rank screen's left column: the hero's rank with its bonus, his reputation, his daily salary, and the buttons
// that claim it and ask for promotion.
#pragma once

#include <array>

#include "ui/Screen.h"

namespace oblin {

class XianZhiDataCenter;

class XianZhiLeftWidget : public Screen<engine::Node> {
public:
    enum Tag { kClaimTag = 100, kPromoteTag = 101 };

    bool init();
    void setDataCenter(XianZhiDataCenter* center) { center_ = center; }
    void refreshUi(int level);
    void refreshAttr(int level);

    const engine::Label& rankName() const { return *name_; }
    const std::array<engine::Label*, 3>& salaryLines() const { return salary_; }
    const std::array<engine::Label*, 2>& attributeLabels() const { return attributes_; }

private:
    void onButtondown(engine::Node* pressed) override;

    XianZhiDataCenter* center_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* reputation_ = nullptr;
    std::array<engine::Label*, 2> attributes_{};
    std::array<engine::Label*, 3> salary_{};
};

}  // namespace oblin
