// The buttons of the server's events: a column at the HUD's left edge that holds those which are running, and the
// first recharge at the right.
#pragma once

#include <map>

#include "model/activity/Benefits.h"
#include "model/activity/Funds.h"
#include "screens/city/HudTag.h"
#include "ui/Screen.h"

namespace oblin {

struct FirstCostInfo;
struct NewServerNotice;

class EventButtons : public Screen<engine::Node> {
public:
    // Its parent is to be the HUD, on which it opens the events' screens.
    bool init();

    void showNewServerActivitiesEffect(bool shown);
    void showVipBenefitEffect(bool shown);

    void onButtondown(Node* button) override;

private:
    Button* addButton(std::string_view pictureName, HudTag tag);
    void openFirstRecharge();
    void showInColumn(HudTag tag, bool shown);
    void resetActivityBtnPos();

    void onNewServerNotice(const NewServerNotice& notice);
    void schedule_NewServerLeaveTime(float elapsed);
    void onBenefitList(const OpenListInfo& list);
    void onFundList(const FundListInfo& list);
    void onFirstRechargeStatus(const FirstCostInfo& status);

    std::map<HudTag, Button*> column_;  // from the top
    Button* firstRecharge_ = nullptr;
    engine::Label* countdown_ = nullptr;
    double newServerSeconds_ = 0;
    OpenListInfo benefits_;
    FundListInfo funds_;
};

}  // namespace oblin
