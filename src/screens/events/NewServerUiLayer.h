// The races of a new server, and in a second mode the VIP benefits: a tab for each kind, its rows with what the
// player has reached, and a claim for each row.
#pragma once

#include <map>

#include "model/activity/NewServerRows.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class EventTab;
class NewServerActivityAwardBlock;

namespace com::tavelin {
class UiListBox;
}  // namespace com::tavelin

class NewServerUiLayer : public BaseGameUILayer {
public:
    explicit NewServerUiLayer(bool vipBenefits = false) : vipBenefits_(vipBenefits) {}
    // With rows of its own in place of the table's.
    NewServerUiLayer(bool vipBenefits, NewServerRows rows) : vipBenefits_(vipBenefits), rows_(std::move(rows)) {}
    bool init();

    void childDelegate(int kind);
    int selectedKind() const { return selected_; }
    EventTab* tabOf(int kind) const;

private:
    void uiSetup();
    void onNewServerEvent(const NotifyData* data);
    void updateActivityInfo(const NewServerGetInfo& info);
    void onClaimed(const NewServerClaim& claim);
    void checkFlagIsAvailableByUid(int id);
    void showTimeLeft(const std::string& words);
    void onClosing() override;

    bool vipBenefits_;
    NewServerRows rows_;
    int selected_ = 0;
    std::map<int, EventTab*> tabs_;
    std::map<int, com::tavelin::UiListBox*> lists_;
    std::map<int, NewServerActivityAwardBlock*> blocks_;  // by row id
    engine::Label* details_[2] = {};
    engine::Label* timeLeft_ = nullptr;
};

}  // namespace oblin
