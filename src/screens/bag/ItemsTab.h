// The bag's first tab: five pages of the player's goods, what a touch on a grid offers, and the grids that the
// server's answers change.
#pragma once

#include "model/bag/BagEvents.h"
#include "screens/bag/BagTab.h"

namespace oblin {

struct NetworkState;

class ItemsTab : public BagTab {
public:
    bool init();

    void build(PlayerBagUILayer& bag) override;
    void onGridClick(engine::Node* slot, Vec2 point) override { clickDJItem(slot, point); }
    void onPageChanged(int page) override;
    void onBagEvent(const NotifyData& event) override;

private:
    void initDJTab();
    void clickDJItem(engine::Node* slot, Vec2 point);
    // The shown page's record, null while it is not loaded.
    BagPageInfo* currentPageInfo();
    // The record of a grid of the shown page becomes the current one; null when its page or grid is not loaded.
    BagPageItemInfo* setCurrentItem(int index);
    BagPageItemInfo* currentItem();
    // How many grids a touch on a closed one opens, and what that costs.
    void requestGetOpenLatticeCost(BagPageItemInfo& item);
    void requestPageData(int page);
    void arrange();
    // The grid's page must be the one shown.
    void reloadItem(const BagPageItemInfo& item);
    void reloadCurrentPage();
    // The icon, and the count of two or more, in a grid of the pager.
    void setItemIcon(engine::Node& slot, const std::string& icon);
    void setItemNum(engine::Node& slot, int count);
    // Null when its page is not loaded.
    BagPageItemInfo* getBagItemInfoByGrid(int wireGrid);

    void onGetPageData(const BagPageInfo* reply, bool arranged);
    void onOpenLattice(const Bag_OpenLattice& unlock);
    void onSold(const Bag_SellItem* sale);
    void onEquipped(int result);
    void onUsed(int result);
    void onGiftOpened(const Bag_Gift_Info& gift);
    void onBuyGoods(const Bag_BuyGoods& goods);
    void onPetExchanged(const BagPageItemInfo& exchange);
    void onPetExchangeRefused(const NetworkState* state);

    PlayerBagUILayer* bag_ = nullptr;
    int currentGrid_ = -1;  ///< The grid of the shown page touched last.
    int currentItemPage_ = -1;
};

}  // namespace oblin
