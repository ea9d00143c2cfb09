// The guild war's amount dialog: how much the guild bids from its wealth, or how much yuanbao a member adds. Only an
// amount above 0 is sent; anything else keeps the dialog open with a tip.
#pragma once

#include "engine/scene/Ref.h"
#include "screens/guild/EditDialog.h"

namespace oblin {

class FactionFightingUiLayer_Contest;

class AuctionQueryDialog : public EditDialog, public EditDialogDelegate {
public:
    static constexpr Size kSize{300, 230};
    static constexpr int kMostDigits = 9;
    enum Kind { kGuildBid = 1, kYuanbaoBid = 2 };

    static engine::Ref<AuctionQueryDialog> create(int kind, Vec2 centre) {
        return engine::create<AuctionQueryDialog>(kind, centre);
    }
    bool init(int kind, Vec2 centre);
    void setMainUiDelegate(FactionFightingUiLayer_Contest* contest);

    int kind() const { return kind_; }

private:
    void onEditDlgOK(EditDialog& dialog, const std::string& typed) override;

    int kind_ = kGuildBid;
    engine::Weak<FactionFightingUiLayer_Contest> contest_;
};

}  // namespace oblin
