// The bag's second tab: the gem rocks on the bag's five pages, their tips, and the two buttons that open the merge
// and fill-in panels beside the bag. The panels edit the rock store and then have the shown page drawn again.
#pragma once

#include "screens/bag/BagTab.h"

namespace oblin {

struct NetworkState;

class GemsTab : public BagTab {
public:
    enum class Tag { Merge = 42, FillIn = 43 };

    void build(PlayerBagUILayer& bag) override;
    void clear(PlayerBagUILayer& bag) override;
    void onGridClick(engine::Node* slot, Vec2 point) override { clickBSItem(slot, point); }
    void onPageChanged(int page) override;
    void onBagEvent(const NotifyData& event) override;
    void onRocksChanged() override;

    int currentRockKey() const { return currentRockKey_; }

private:
    void initBSTab();
    void clickBSItem(engine::Node* slot, Vec2 point);
    void setCurRockPage(int page);
    void openPanel(Tag panel);
    void onGetRockListCompleted(const NetworkState* state);
    void onRockBought(const NetworkState* state);

    PlayerBagUILayer* bag_ = nullptr;
    int currentRockKey_ = -1;
};

}  // namespace oblin
