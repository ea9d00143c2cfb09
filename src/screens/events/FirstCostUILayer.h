// The first-recharge gift: what a first top-up brings, and, once it is made, its claim.
#pragma once

#include <vector>

#include "model/goods/Awards.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

struct FirstCostInfo;
class ClaimButton;

class FirstCostUILayer : public BaseGameUILayer {
public:
    bool init();

private:
    void uiStep();
    void onAnswer(const NotifyData* data);
    void setUIData(const FirstCostInfo& info);
    void onClaimed(int result);
    void onClosing() override;

    int result_ = -1;
    int state_ = 0;
    std::vector<GoodsCount> awards_;
    ClaimButton* claim_ = nullptr;
};

}  // namespace oblin
