/*
 * Runs the shop for one set of tabs, fixed in init() by the tab it opens on. The goods, wares and
 * buy-back tabs ask the server for their list and build the table when it answers; the two
 * exchange tabs draw from the list that init() has read. buy() stores the pressed row in buying_
 * before it sends, and the handlers of the answers take it out through takePurchase(), so an
 * answer without a stored purchase has no effect. A successful one tells the bag and lets the
 * goods fly.
 */
#include "screens/shop/BusinessmanUILayer.h"

#include "core/GlobalManager.h"
#include "model/bag/BagEvents.h"
#include "model/player/CPersonalInfo.h"
#include "model/shop/Merchant.h"
#include "model/shop/MerchantRules.h"
#include "net/NetworkManager.h"
#include "screens/shop/CBusinessTableViewWidget.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

using namespace merchant;

constexpr Size kFrame{307, 401};
constexpr Vec2 kFlightStart{340, 240};

// Rows with the same startTab form one set and are shown together. The lit row of a set must be
// the one whose tag is its startTab, since that tab is open at first.
struct TabLook {
    int tag;
    int startTab;  ///< The tab that the shop opens on for this set.
    Vec2 at;
    ButtonLook look;
    std::string_view highlight;
    std::string_view caption;
    Vec2 captionAt;
    int highlightTag;
    bool lit;
};
constexpr ButtonLook kSmallTab{"9901034", "9901034"};
constexpr ButtonLook kWideTab{"9901030", "9901030"};
// Opening on kHonour builds the last two rows, with highlight 9 visible and 10 hidden. kGoods and
// kWares can share a position because they belong to different sets.
constexpr TabLook kTabs[] = {
    {kGoods, kGoods, {50, 382}, kSmallTab, "9901035", "98010040", {50, 382}, 6, true},
    {kBuyBack, kGoods, {117, 382}, kSmallTab, "9901035", "98010081", {117, 382}, 7, false},
    {kWares, kWares, {50, 382}, kSmallTab, "9901035", "98010034", {50, 382}, 8, true},
    {kHonour, kHonour, {64, 382}, kWideTab, "9901031", "9805478", {64, 380}, 9, true},
    {kYuanbao, kHonour, {165, 382}, kWideTab, "9901031", "9805479", {165, 380}, 10, false},
};

// Gives nullptr for a tag that is no tab, which is how a press of another button is told apart.
const TabLook* lookOf(int tag) {
    const auto* found = std::ranges::find(kTabs, tag, &TabLook::tag);
    return found == std::end(kTabs) ? nullptr : found;
}

constexpr ResultTip kBuyTips[] = {{18, "BUSINESSUI_TIPS_FULL_BAG"}};
constexpr ResultTip kExchangeTips[] = {{27, "YB_NOT_ENOUGH"}, {29, "HONOR_NOT_ENOUGH"}};
// Code 23 follows the tab: each merchant sells in one money.
constexpr std::pair<int, std::string_view> kShortOfMoney[] = {{kGoods, "BUSINESSUI_TIPS_COIN_NOTENOUGH"},
                                                              {kWares, "HANGUP_ERROR_YUANBAO"}};
constexpr int kShort = 23;

}  // namespace

bool BusinessmanUILayer::init(int tab) {
    // Only a tab that starts a set is accepted. kBuyBack starts on kGoods and kYuanbao on kHonour,
    // so asking for either one opens kGoods, as does an unknown tab.
    tab_ = lookOf(tab) && lookOf(tab)->startTab == tab ? tab : kGoods;
    createDialogWithCloseBtn(kFrame, "9805487");
    setSize(kSize);
    place(nineSlice("9905062", {281, 346}), {153, 193});
    buildTabs();
    observe(kStoreListAnswered, &BusinessmanUILayer::onPostIntoStoreCompleted);
    observe(kBuyBackListAnswered, &BusinessmanUILayer::onGetBuyBackCompleted);
    observe(kItemBought, &BusinessmanUILayer::onPostBuyItemCompleted);
    observe(kItemBoughtBack, &BusinessmanUILayer::onPostBuyBackCompleted);
    observe(kItemExchanged, &BusinessmanUILayer::onExchangeItemCompleted);
    observe(kSoldFromBag, [this] { onRecieveOneBuyBack(); });
    // The list must be read before showBoard(), which fills the table from it. The other sets get
    // their board once the request from onOpened() is answered.
    if (tab_ == kHonour) {
        getExchangeListFromDB();
        showBoard();
    }
    return true;
}

// Works only while tab_ is still the tab that the set starts on: after a switch to kBuyBack, no
// row would have it as its startTab.
void BusinessmanUILayer::buildTabs() {
    for (const TabLook& look : kTabs) {
        if (look.startTab != tab_) continue;
        place(button(look.look), look.at, look.tag);
        place(picture(look.highlight), look.at, look.highlightTag).z(1).visible(look.lit);
        place(picture(look.caption), look.captionAt).z(2);
    }
}

void BusinessmanUILayer::onOpened() {
    globals().setBusinessDlgOpended(true);
    if (tab_ == kGoods || tab_ == kWares) postIntoStoreProtocol();
}

// The two lists are shared objects that outlive this layer, so they are emptied here. The tip
// hangs on the scene, not on the shop, and would otherwise stay open after it.
void BusinessmanUILayer::onClosing() {
    CGoodsInfos::getInstance()->goods.clear();
    CBuyBackGoods::getInstance()->goods.clear();
    CBusinessTableViewWidget::removeTip();
    if (globals().getPlayerBagDialogOpended()) post(kBagEvent, NotifyData{BagEvent::BackToCentre});
    globals().setBusinessDlgOpended(false);
}

void BusinessmanUILayer::setTabSel(int tag, bool shown) {
    if (engine::Node* child = childByTag(tag)) child->setVisible(shown);
}

void BusinessmanUILayer::onButtondown(engine::Node* button) {
    if (!button) return;
    CBusinessTableViewWidget::removeTip();
    const TabLook* pressed = lookOf(button->tag());
    // The open tab asks for nothing when pressed again, though the press has already closed the
    // tip.
    if (!pressed || pressed->tag == tab_) return;
    tab_ = pressed->tag;
    for (const TabLook& look : kTabs) {
        // Only this set's highlights were built, and exactly one of them ends up visible.
        if (look.startTab == pressed->startTab) setTabSel(look.highlightTag, look.tag == tab_);
    }
    switch (tab_) {
        case kGoods:
        case kWares: return postIntoStoreProtocol();
        case kBuyBack: return postGetBuyBackProtocol();
        // kHonour and kYuanbao share the list already read, so changing between them needs no
        // request.
        default: return showBoard();
    }
}

// Builds a new table each time and drops the old one. It shows tab_ as it is now, not as it was
// when the list was asked for.
void BusinessmanUILayer::showBoard() {
    if (board_) board_->removeFromParent();
    board_ =
        place(CBusinessTableViewWidget::create([this](const CGoodsInfo& row, int tab) { buy(row, tab); }), kTableAt)
            .z(1);
    board_->initView(tab_);
}

void BusinessmanUILayer::postIntoStoreProtocol() {
    waitThenSend([] { network().postIntoStoreProtocol(); });
}

void BusinessmanUILayer::postGetBuyBackProtocol() {
    waitThenSend([] { network().postGetBuyBackProtocol(); });
}

void BusinessmanUILayer::getExchangeListFromDB() {
    CGoodsInfos::getInstance()->goods = readExchangeList();
}

void BusinessmanUILayer::buy(const CGoodsInfo& row, int tab) {
    // The handlers read tradedGoods as the goods that arrived, and buying_ as the row that was
    // pressed.
    player().tradedGoods = row;
    buying_ = Purchase{row, tab};
    switch (tab) {
        case kGoods:
        case kWares: return waitThenSend([id = row.entryId] { network().postBuyItemProtocol(id); });
        case kBuyBack: return waitThenSend([id = row.entryId] { network().postBuyBackProtocol(id); });
        case kHonour:
        case kYuanbao:
            // Both exchange tabs use the same request, so the currency has to go with it. It names
            // the goods by goodsId, where the shop and the buy-back use the row's entryId.
            return waitThenSend(
                [id = row.goodsId, paid = exchangeCurrency(tab)] { network().postExchangeItemProtocol(id, paid); });
        // Nothing is sent for an unknown tab, so no purchase may stay behind for a later answer to
        // claim.
        default: buying_.reset();
    }
}

// Empties buying_ as it reads it, so a purchase is used for one answer only. When there is none,
// the wait is left alone, since it was not begun for a purchase.
std::optional<BusinessmanUILayer::Purchase> BusinessmanUILayer::takePurchase() {
    std::optional<Purchase> purchase = std::exchange(buying_, std::nullopt);
    if (purchase) stopWaiting();
    return purchase;
}

// Callers pass the entryId of the arrived goods as the grid and their spare field as the instance
// id; an exchange has no instance id to give and passes -1.
void BusinessmanUILayer::tellBag(int grid, int goodsId, int instanceId, int count) {
    const Bag_BuyGoods goods{.grid = grid, .goodsId = goodsId, .instanceId = instanceId, .count = count};
    post(kBagEvent, NotifyData{BagEvent::Bought, goods});
}

void BusinessmanUILayer::flyText(int goodsId, int count) {
    const GoodsFly line{goodsId, count};
    Helper::flyText(std::span(&line, 1), kFlightStart);
}

void BusinessmanUILayer::onPostIntoStoreCompleted(const NetworkState* state) {
    if (finishRequest(state)) showBoard();
}

void BusinessmanUILayer::onGetBuyBackCompleted(const NetworkState* state) {
    if (finishRequest(state)) showBoard();
}

void BusinessmanUILayer::onPostBuyItemCompleted(const NetworkState* state) {
    // Taken before state is tested, so that even an answer without a state ends the wait.
    const std::optional<Purchase> purchase = takePurchase();
    if (!purchase || !state) return;
    if (state->code == kShort) {
        for (const auto& [tab, key] : kShortOfMoney) {
            if (tab == tab_) showTipOf(key);
        }
        return;
    }
    if (!state->ok()) return void(showResultTip(state->code, kBuyTips));
    const CGoodsInfo& arrived = player().tradedGoods;
    tellBag(arrived.entryId, arrived.goodsId, arrived.spare, arrived.count);
    // The count comes from the row: if 5 were bought and the arrived goods say 25, the bag is told
    // 25 but 5 fly up.
    flyText(arrived.goodsId, purchase->row.count);
}

void BusinessmanUILayer::onPostBuyBackCompleted(const NetworkState* state) {
    const std::optional<Purchase> purchase = takePurchase();
    if (!purchase || !state || !state->ok()) return;
    const CGoodsInfo& arrived = player().tradedGoods;
    tellBag(arrived.entryId, purchase->row.goodsId, arrived.spare, purchase->row.count);
    flyText(purchase->row.goodsId, purchase->row.count);
    // The list has changed with the purchase, so it is asked for again; its answer rebuilds the
    // table.
    postGetBuyBackProtocol();
}

void BusinessmanUILayer::onExchangeItemCompleted(const NetworkState* state) {
    const std::optional<Purchase> purchase = takePurchase();
    if (!purchase || !state) return;
    if (!state->ok()) return void(showResultTip(state->code, kExchangeTips));
    showTipOf("EXCHANGE_SUCCESSFUL");
    tellBag(player().tradedGoods.entryId, purchase->row.goodsId, -1, player().tradedGoods.count);
    flyText(purchase->row.goodsId, purchase->row.count);
}

// A sale made while the buy-back shows is there at once.
void BusinessmanUILayer::onRecieveOneBuyBack() {
    // On another tab nothing is needed, since pressing the buy-back tab fetches the list anyway.
    if (tab_ == kBuyBack) postGetBuyBackProtocol();
}

}  // namespace oblin
