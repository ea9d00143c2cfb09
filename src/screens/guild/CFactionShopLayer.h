// The guild's shop: an offer of goods for contribution or ingots, renewed when its countdown ends or at once for a
// price, and a second list of every goods, with those the guild has not unlocked marked.
#pragma once

#include <vector>

#include "model/guild/FactionRules.h"
#include "model/guild/FactionShop.h"
#include "screens/guild/FactionUILayerBase.h"

namespace oblin {

namespace engine {
class ScrollView;
}
class CMerchandiseCell;

class CFactionShopLayer : public FactionUILayerBase, FactionShopLists {
public:
    enum Tag {
        kRefreshTag = 7777,
        kDonateTag = 7778,
        kAllGoodsTag = 7779,
        kOfferTag = 7780,
        kYuanbaoTag = 7781,
        kContributionTag = 7782,
        kCountdownTag = 7787,
    };
    enum List { kBuyList = 0, kAllGoods = 1 };

    bool init();
    void onClickClose() override;

    // A buy button asks; the cell is remembered until the answer comes or the offer changes.
    void askToBuy(CMerchandiseCell& cell);
    void onBuyMerchandiseCallback(CMerchandiseCell* cell);
    void onClickRefresh();
    void swtichMerchandiseList();

    List currentList() const { return current_; }
    const std::vector<CMerchandiseCell*>& cells(List list) const { return cells_[list]; }
    int contribution() const { return contribution_; }
    const ShopCountdown& countdown() const { return countdown_; }

private:
    void onOpened() override;
    void onClosing() override;
    // The OK of the buy and refresh dialogs.
    void onButtondown(engine::Node* button) override;
    void placeLabels();
    void placeButtons();
    engine::ScrollView* placeList(Vec2 at, Size view);
    void initMerchandiseForBuy();
    void initMerchandiseForShow();
    void makeOneMerchandise(const MerchandiseInfo& info, const ShopGrid& grid, List list);
    void fitContainer(List list, float height);
    void updateData();
    void buy();

    void scheduleToUpdateTime();
    void scheduleToHideElements();
    void notifyCenterCallBack(const NotifyData* data);
    void onShopState(const FactionShopState& state);
    void onBought(const FactionShopPurchase& purchase);
    void onRefreshed(int result);

    int refreshPrice_ = 0;
    int renewalInterval_ = 0;
    int contribution_ = 0;
    int unlockLevel_ = 0;
    ShopCountdown countdown_;
    RenewalTicks renewalTicks_;
    List current_ = kBuyList;
    engine::ScrollView* views_[2] = {};
    std::vector<CMerchandiseCell*> cells_[2];
    engine::Weak<CMerchandiseCell> buying_;
    engine::Weak<DialogWidget> buyDialog_;
    bool renewing_ = false;
    bool allGoodsBuilt_ = false;
};

}  // namespace oblin
