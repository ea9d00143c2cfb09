// The page of one rank in the rank screen's middle column: what promotion to it takes, what it awards and pays,
// and the pet limit it allows. Touching its reward line shows the title's tip.
#pragma once

#include "model/reputation/RankRow.h"
#include "ui/kit/UiObject.h"
#include "ui/layout/Labels.h"

namespace oblin {

class XianZhiMiddleData : public com::tavelin::UiObject {
public:
    static constexpr Size kSize{243, 530};
    static constexpr int kTipTag = 121;

    bool init(Size size, int level);
    void refreshUi(int level);

    int level() const { return level_; }
    const reputation::RankPage& page() const { return page_; }
    engine::Node* rewardLine() const { return reward_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    engine::Label* placeLine(const reputation::PageLine& line, const TextStyle& style);

    int level_ = -1;
    engine::Node* inner_ = nullptr;
    engine::Node* reward_ = nullptr;
    reputation::RankPage page_;
};

}  // namespace oblin
