// The benefits of a young server: exchanges, rewards for spending and daily spending totals, a tab each, with their
// entries and the time that is left.
#pragma once

#include <map>

#include "model/activity/Benefits.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class EventTab;
class GetBenefitItemInfo;

namespace com::tavelin {
class UiListBox;
}  // namespace com::tavelin

class GetBenefitMainLayer : public BaseGameUILayer {
public:
    explicit GetBenefitMainLayer(OpenListInfo list) : list_(std::move(list)) {}
    bool init();

    // Nothing when it is the current kind.
    void childDelegate(int kind);
    int currentKind() const { return kind_; }
    void showLeftTime(int seconds);

private:
    void uiSetup();
    void onBenefitEvent(const NotifyData* data);
    template <class Entry>
    void showDetail(const BenefitMainInfo<Entry>& detail);
    void onClaimed(const BenefitClaim& claim);
    void updateTimeSchedule(float elapsed);

    OpenListInfo list_;
    int kind_ = -1;
    double secondsLeft_ = 0;
    std::map<int, EventTab*> tabs_;
    com::tavelin::UiListBox* entries_ = nullptr;
    std::vector<GetBenefitItemInfo*> rows_;
    engine::Label* descriptions_[2] = {};
    engine::Label* timeLeft_ = nullptr;
};

}  // namespace oblin
