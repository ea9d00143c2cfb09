// The merchant's shop beside the bag: a merchant's goods and the buy-back of what the player sold him, or the honour
// exchange, paid in honour or in yuanbao. What is bought flies up and lands in the bag.
#pragma once

#include <optional>

#include "model/shop/CGoodsInfo.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class CBusinessTableViewWidget;

class BusinessmanUILayer : public BaseGameUILayer {
public:
    static constexpr Size kSize{320, 401};
    static constexpr Vec2 kTableAt{18, 42};

    bool init(int tab);
    void onButtondown(engine::Node* button) override;

    void showBoard();
    void postIntoStoreProtocol();
    void postGetBuyBackProtocol();
    // The row's goods and count, whatever the grid now holds.
    void flyText(int goodsId, int count);

    int tab() const { return tab_; }
    CBusinessTableViewWidget* board() const { return board_; }

private:
    // A purchase keeps its row and tab: a late list answer may rebuild the table meanwhile.
    struct Purchase {
        CGoodsInfo row;
        int tab = 0;
    };

    void buildTabs();
    void setTabSel(int tag, bool shown);
    void buy(const CGoodsInfo& row, int tab);
    void tellBag(int grid, int goodsId, int instanceId, int count);
    void getExchangeListFromDB();

    void onOpened() override;
    void onClosing() override;
    void onPostIntoStoreCompleted(const NetworkState* state);
    void onGetBuyBackCompleted(const NetworkState* state);
    void onPostBuyItemCompleted(const NetworkState* state);
    void onPostBuyBackCompleted(const NetworkState* state);
    void onExchangeItemCompleted(const NetworkState* state);
    void onRecieveOneBuyBack();
    // The purchase that the answer is for, or none when the shop did not ask.
    std::optional<Purchase> takePurchase();

    int tab_ = 1;
    CBusinessTableViewWidget* board_ = nullptr;
    std::optional<Purchase> buying_;
};

}  // namespace oblin
