// The limited-time activities: their one real one is the funds, bought with yuanbao and paid back with a gain.
#pragma once

#include "model/activity/Funds.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class ClaimButton;
class EventTab;
class GameTipsWidget;

// The page of up to three funds.
class LimitAcitityFundItem : public ScreenLayer {
public:
    static constexpr std::size_t kMostFunds = 3;

    explicit LimitAcitityFundItem(FundInfo info) : info_(std::move(info)) {}
    bool init();

    void showDialogWidget(int yuanbao, int rate);
    int purchasesOf(std::size_t fund) const { return fund < info_.steps.size() ? info_.steps[fund].purchases : 0; }

private:
    void uiSetup();
    void showTimeLeft();
    void updateTimeSchedule(float elapsed);
    void showFundTip(std::size_t fund);
    void buy(std::size_t fund);
    void onBought(const NotifyData* data);
    void onDispose() override;

    FundInfo info_;
    std::size_t chosen_ = 0;
    ClaimButton* buyButtons_[kMostFunds] = {};
    engine::Label* purchases_[kMostFunds] = {};
    engine::Label* timeLeft_ = nullptr;
    engine::Weak<GameTipsWidget> tip_;
};

class LimitTimeActivityUILayer : public BaseGameUILayer {
public:
    explicit LimitTimeActivityUILayer(FundListInfo list) : list_(std::move(list)) {}
    bool init();

    void childDelegate(int kind);

private:
    void onFundEvent(const NotifyData* data);

    FundListInfo list_;
    int selected_ = -1;
    std::vector<std::pair<int, EventTab*>> tabs_;
};

}  // namespace oblin
