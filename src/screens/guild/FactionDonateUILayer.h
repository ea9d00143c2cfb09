// Donations to the guild: coins in steps of ten thousand or yuanbao, each earning contribution at the server's
// rates up to a daily limit; today's donations below, the player's own on top.
#pragma once

#include <deque>

#include "model/guild/FactionRules.h"
#include "screens/guild/FactionDonateCell.h"
#include "screens/guild/FactionUILayerBase.h"

namespace oblin {

namespace com::tavelin {
class UiEditBox;
}

class FactionDonateUILayer : public FactionUILayerBase, ExtendTableViewDelegate<MemberDonate, FactionDonateCell> {
public:
    using Table = ExtendTableView<MemberDonate, FactionDonateCell>;
    enum Tag {
        kTableTag = 1,
        kCreditTag,
        kTreasureTag,
        kTodayTag,
        kCoinsTag,
        kYuanbaoTag,
        kCoinBoxTag,
        kYuanbaoBoxTag,
        kCoinButtonTag,
        kYuanbaoButtonTag,
        kTipBarTag
    };

    bool init();

    void onClickDonateCoin();
    void onClickDonateYuanbao();
    const FactionDonate& numbers() const { return numbers_; }
    Table& donors() const { return *table_; }

private:
    void onOpened() override;
    void placeAmountRow(std::string_view icon, float y, int valueTag, int boxTag, std::string_view caption,
                        int buttonTag);
    void send(const DonationPlan& plan);
    void updateView();

    void notifyCenterCallBack(const NotifyData* data);
    void onInfo(const FactionDonate& info);
    void onDonated(const Faction_Donate& answer);

    FactionDonate numbers_;
    int coins_ = 0;
    int yuanbao_ = 0;
    int uid_ = -1;
    std::string name_;
    // What each donation under way was, in the order of their answers.
    std::deque<DonationPlan> pending_;
    Table* table_ = nullptr;
    engine::Label* tip_ = nullptr;
};

}  // namespace oblin
