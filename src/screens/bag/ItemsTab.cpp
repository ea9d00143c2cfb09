/*
 * Keeps the bag's loaded pages in step with the server and draws them into the pager of the bag
 * layer. A page is asked for when it is first shown, filed under its number when the reply comes,
 * and redrawn from that record afterwards. A touch on a grid makes it the current one and opens a
 * tip; the tip notes its grid in bagRequests() and sends the request. The answer comes back
 * through onBagEvent, whose handlers take that note, change the record and redraw the grid if its
 * page is shown.
 */
#include "screens/bag/ItemsTab.h"

#include "base/Singleton.h"
#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/Ladder.h"
#include "core/SQLiteManager.h"
#include "engine/scene/Stage.h"
#include "model/bag/BagRequests.h"
#include "model/bag/BagRules.h"
#include "model/equipment/CRockInfos.h"
#include "model/fate/CFateInfos.h"
#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"
#include "model/pets/CWarPetInfo.h"
#include "model/player/PlayerTopics.h"
#include "model/popup/CPopWinList.h"
#include "net/NetworkManager.h"
#include "screens/bag/BaseBagItemTip.h"
#include "screens/bag/PlayerBagItemFactory.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/kit/UiSlidePage.h"
#include "ui/widgets/CFlyingText.h"
#include "ui/widgets/PackWidget.h"

namespace oblin {
namespace {

enum SlotPart { kIcon = 0, kCount = 1 };
constexpr int kFlyingTag = 4096;
constexpr Vec2 kGiftFlightRise{0, 110};
constexpr int kEquipGuide = 10000;
constexpr enumWaitingTag kPetExchangeWait{10016};
constexpr int kVipLimitRefused = 4;

constexpr ResultTip kSaleTips[] = {
    {1, "BAG_TIP_ERROR_SELL_1"}, {2, "BAG_TIP_ERROR_SELL_2"}, {kAnyOtherCode, "BAG_TIP_ERROR_SELL"}};
// Result codes with their text; the kAnyOtherCode row is for codes that the rows before it do not
// name.
constexpr ResultTip kEquipTips[] = {
    {1, "BAG_TIP_ERROR_LOAD_1"}, {2, "BAG_TIP_ERROR_LOAD_2"}, {3, "BAG_TIP_ERROR_LOAD_3"},
    {4, "BAG_TIP_ERROR_LOAD_4"}, {5, "BAG_TIP_ERROR_LOAD_5"}, {6, "BAG_TIP_ERROR_LOAD_6"},
    {7, "BAG_TIP_ERROR_LOAD_7"}, {8, "BAG_TIP_ERROR_LOAD_8"}, {kAnyOtherCode, "BAG_TIP_ERROR_LOAD"}};
constexpr ResultTip kGiftTips[] = {{1, "OPEN_GIFT_ERROR_1"},
                                   {1370, "OPEN_GIFT_ERROR_1370"},
                                   {1371, "OPEN_GIFT_ERROR_1371"},
                                   {1372, "OPEN_GIFT_ERROR_1372"},
                                   {1373, "OPEN_GIFT_ERROR_1373"}};
constexpr ResultTip kPetExchangeTips[] = {
    {26, "WAR_PET_TOOL_NOT_ENOUGH"}, {36, "WAR_PET_LEVEL_NO_ENOUGH"}, {18, "WAR_PET_WAR_FULL"}};

// The kinds of goods that a gift puts into a grid.
constexpr GoodsKind kGiftedIntoGrids[] = {GoodsKind::Material, GoodsKind::Equipment, GoodsKind::PetCard,
                                          GoodsKind::Fate, GoodsKind::Exchange};

BagInfo& bagInfo() {
    return *Singleton<BagInfo>::getInstance();
}

// What a grid shows: the goods' own picture, or the lock of a closed grid.
std::string iconOf(const BagPageItemInfo& item) {
    // The order matters: a closed grid shows the lock whatever else its record holds, and an
    // emptied one shows nothing although its old picture id is still there.
    if (!item.isOpen) return "9905098";
    if (item.count <= 0) return {};
    const std::string& pictureId =
        goodsKindOf(item.goodsId) == GoodsKind::Equipment ? item.equip.pictureId : item.material.pictureId;
    return pictureId.empty() ? std::string{} : goodsPictureName(pictureId);
}

// Only the id and the count go. The page, the index and the open state stay, so the grid can still
// be found and filled again.
void empty(BagPageItemInfo& item) {
    item.goodsId = -1;
    item.count = 0;
}

// A stack of 3 becomes 2; a single piece leaves the grid empty, with goods id -1.
void takeOne(BagPageItemInfo& item) {
    if (--item.count < 1) empty(item);
}

// Both ends of the range count: first 20 with count 5 sums the prices of grids 20 to 24.
int unlockPrice(UnlockRange range) {
    return db()
        .first("select sum(PRICE) from tbl_bagUnlock_price where GID>=@gridBegin and GID<=@gridEnd", range.first,
               range.first + range.count - 1)
        .getInt(0);
}

std::map<int, int> vipGridLimits() {
    std::map<int, int> limits;
    // If a level has several rows, try_emplace keeps the first one read.
    for (const sql::Row& row : db().query("SELECT * FROM tbl_VIP_grid_limit_conf"))
        limits.try_emplace(row.getInt("VIP_LEVEL"), row.getInt("MAX_PACKAGE_SIZE"));
    return limits;
}

void showBagTip(std::string_view key) {
    showTipOf(key);
}

}  // namespace

bool ItemsTab::init() {
    // The refusal has a topic of its own and so does not come through onBagEvent.
    observe(kPetExchangeRefusedInBag, &ItemsTab::onPetExchangeRefused);
    return true;
}

void ItemsTab::build(PlayerBagUILayer& bag) {
    bag_ = &bag;
    initDJTab();
}

void ItemsTab::initDJTab() {
    PlayerBagUILayer& bag = *bag_;
    // The pager must exist before the first page is asked for below, as creating it sets the
    // current page to 0.
    bag.createSlidePage();
    place(this, button(kDialogButton, "98010020"), {65, 40}, PlayerBagUILayer::enumBagUITag::Attributes)
        .onPress([this] {
            bag_->closeMerchant();
            post(kBagEvent, NotifyData{BagEvent::ShowAttributes});
        });
    place(this, button(kDialogButton, "9805297"), {242, 40}, PlayerBagUILayer::enumBagUITag::Arrange).onPress([this] {
        bag_->closeMerchant();
        arrange();
    });
    // Earlier records and unanswered page numbers are dropped together before the new request is
    // noted, so the tab starts from what the server sends now.
    bagInfo().pages.clear();
    bagRequests().pagesAsked.clear();
    requestPageData(bag.currentPage());
    if (globals().getSpiritLoadDlgOpended()) post(kFateSlotsEvent, NotifyData{FateSlotsEvent::Close});
    if (globals().getRockMergeDlgOpended()) post(kRockMergeEvent, NotifyData{RockPanelEvent::Close});
    if (globals().getRockFillInDlgOpended()) post(kRockFillInEvent, NotifyData{RockPanelEvent::Close});
}

void ItemsTab::requestPageData(int page) {
    // The page is noted before sending, since onGetPageData files the reply by this note. The
    // server counts pages from 1: page 0 here is asked for as 1.
    bagRequests().pagesAsked.push_back(page);
    waitThenSend([page] { network().postOpenBag(-1, page + 1); });
}

void ItemsTab::arrange() {
    const int page = bag_->currentPage();
    // An arranged bag is answered with a page as well, so this request needs its note too.
    bagRequests().pagesAsked.push_back(page);
    waitThenSend([page] { network().postArrangeBag(page + 1); });
}

void ItemsTab::onPageChanged(int page) {
    // A loaded page is drawn from its record; the server is asked only for one that is not there
    // yet.
    bagInfo().pages.contains(page) ? reloadCurrentPage() : requestPageData(page);
}

void ItemsTab::reloadCurrentPage() {
    if (const BagPageInfo* page = currentPageInfo())
        for (const auto& [index, item] : page->items) reloadItem(item);
}

BagPageInfo* ItemsTab::currentPageInfo() {
    const auto found = bagInfo().pages.find(bag_->currentPage());
    return found == bagInfo().pages.end() ? nullptr : &found->second;
}

BagPageItemInfo* ItemsTab::setCurrentItem(int index) {
    currentGrid_ = index;
    // The page is kept with the index, so that currentItem() still finds the touched grid after
    // the player has slid to another page.
    currentItemPage_ = bag_->currentPage();
    BagPageItemInfo* item = currentItem();
    if (item) {
        // For the hints of the city's HUD about the equipment last looked at.
        CPopWinList& popUps = *CPopWinList::getInstance();
        popUps.clickedGoodsId = item->equip.goodsId;
        popUps.clickedReinforceLevel = item->equip.level;
    }
    return item;
}

BagPageItemInfo* ItemsTab::currentItem() {
    if (currentGrid_ < 0) return nullptr;
    // The page and the index on it are joined into the grid's number within the whole bag, which
    // is what the lookup takes.
    return getBagItemInfoByGrid(BagPlace{currentItemPage_, currentGrid_}.grid());
}

// Nothing is sent to the server: the range comes from the loaded pages and the price from the
// local table. Both results are left in the record for the tip of the closed grid, so this has to
// run before that tip is made.
void ItemsTab::requestGetOpenLatticeCost(BagPageItemInfo& item) {
    const UnlockRange range = unlockRange(bagInfo(), BagPlace{item.page, item.gridIndex}.grid());
    item.unlockCount = range.count;
    item.unlockPrice = unlockPrice(range);
}

void ItemsTab::reloadItem(const BagPageItemInfo& item) {
    // A change on a page that is not shown stays in the record alone; onPageChanged draws it when
    // the player slides there.
    if (item.page < 0 || item.page != bag_->currentPage()) return;
    PackWidget* pack = bag_->packOf(item.page);
    Node* slot = pack ? pack->getItem(item.gridIndex) : nullptr;
    if (!slot) return;
    setItemIcon(*slot, iconOf(item));
    setItemNum(*slot, item.isOpen ? item.count : 0);
}

void ItemsTab::setItemIcon(Node& slot, const std::string& icon) {
    // The old picture goes first in any case, so an empty name clears the grid.
    slot.removeChildByTag(kIcon);
    if (!icon.empty()) place(&slot, picture(icon), middleOf(&slot), kIcon);
}

void ItemsTab::setItemNum(Node& slot, int count) {
    slot.removeChildByTag(kCount);
    // A single piece shows no number, and 0, as passed for a closed grid, merely removes the old
    // one.
    if (count < 2) return;
    if (engine::Label* label = addGoodsCount(&slot, count, middleOf(&slot))) label->setTag(kCount);
}

BagPageItemInfo* ItemsTab::getBagItemInfoByGrid(int wireGrid) {
    return gridOf(bagInfo(), wireGrid);
}

void ItemsTab::clickDJItem(engine::Node* slot, Vec2 point) {
    // Comes before the checks, so a touch that opens nothing still closes the open tip.
    ItemTips::close();
    if (!slot) return;
    globals().pushOnNewComerGuide(kGuideAdvance);
    if (!currentPageInfo()) return;
    // An empty grid becomes the current one too, although it gets no tip.
    BagPageItemInfo* item = setCurrentItem(slot->tag());
    // A grid that the reply did not name is not the player's to touch.
    if (!item || item->page < 0) return;
    if (!item->isOpen) {
        requestGetOpenLatticeCost(*item);
    } else if (item->count < 1) {
        return;
    }
    if (const auto tip = PlayerBagItemFactory::createBagItemTip(bag_, *item)) tip->showTip(point, slot->size());
}

void ItemsTab::onBagEvent(const NotifyData& event) {
    switch (event.type<BagEvent>()) {
        // Page, Arranged and Sold pass on a missing payload as null, because their handlers must
        // take back the noted request even then. The other events are dropped without one.
        case BagEvent::Page: onGetPageData(event.as<BagPageInfo>(), false); break;
        case BagEvent::Arranged: onGetPageData(event.as<BagPageInfo>(), true); break;
        case BagEvent::Equipped:
            if (const int* result = event.as<int>()) onEquipped(*result);
            break;
        case BagEvent::Used:
            if (const int* result = event.as<int>()) onUsed(*result);
            break;
        case BagEvent::Unlocked:
            if (const auto* unlock = event.as<Bag_OpenLattice>()) onOpenLattice(*unlock);
            break;
        case BagEvent::Sold: onSold(event.as<Bag_SellItem>()); break;
        case BagEvent::GiftOpened:
            if (const auto* gift = event.as<Bag_Gift_Info>()) onGiftOpened(*gift);
            break;
        case BagEvent::Bought:
            if (const auto* goods = event.as<Bag_BuyGoods>()) onBuyGoods(*goods);
            break;
        case BagEvent::PetExchanged:
            if (const auto* exchange = event.as<BagPageItemInfo>()) onPetExchanged(*exchange);
            break;
        default: break;
    }
}

// Filed under the page that was asked for, which need not be the one shown by now.
void ItemsTab::onGetPageData(const BagPageInfo* reply, bool arranged) {
    // Taken before the reply is checked, so that a reply without data uses up its own note and
    // does not leave it to the next one.
    const int page = bagRequests().takePage();
    if (!reply || page < 0) return;
    // Arranging can move goods between pages, so the other records are out of date; each is asked
    // for again when it is next shown.
    if (arranged) bagInfo().pages.clear();
    bagInfo().pages[page] = filePage(*reply, page);
    if (page == bag_->currentPage()) reloadCurrentPage();
}

void ItemsTab::onOpenLattice(const Bag_OpenLattice& unlock) {
    // The answer carries only a result. The note is reset to -1 here whatever that result is.
    const int clicked = std::exchange(bagRequests().unlockGrid, -1);
    if (unlock.result == 0) {
        for (const int opened : unlockedGrids(bagInfo(), clicked)) {
            BagPageItemInfo* item = getBagItemInfoByGrid(opened);
            item->isOpen = true;
            item->count = 0;
            reloadItem(*item);
        }
    } else if (unlock.result > 0) {
        // The code becomes part of the text key: 2 gives BAG_TIP_ERROR_UNLOCK_2.
        showBagTip(formatText("BAG_TIP_ERROR_UNLOCK_%d", unlock.result));
        if (unlock.result != kVipLimitRefused) return;
        // For this refusal a second tip names the VIP level whose grid limit covers the touched
        // grid, if the table has one.
        if (const auto level = vipLevelFor(vipGridLimits(), clicked))
            Helper::showTip(formatText("%s%d", text("BAG_TIP_ERROR_UNLOCK_4"), *level));
    } else {
        showBagTip("BAG_TIP_ERROR_UNLOCK");
    }
}

void ItemsTab::onSold(const Bag_SellItem* sale) {
    // The grid and the coins were noted by the tip at the press. Taking them first clears the note
    // for failed sales too.
    const BagSale sold = std::exchange(bagRequests().sale, {});
    if (!sale) return showBagTip("BAG_TIP_ERROR_SERVER");
    if (sale->result != 0) return void(showResultTip(sale->result, kSaleTips));
    Helper::flyText(currency::kCoin, sold.coins);
    if (BagPageItemInfo* item = getBagItemInfoByGrid(sold.grid)) {
        empty(*item);
        reloadItem(*item);
    }
    post(kSoldFromBag);
}

void ItemsTab::onEquipped(int result) {
    CNewGuideIDList& guide = *CNewGuideIDList::getInstance();
    // The guide moves on before the result is looked at, so a refused piece does not hold it up.
    if (guide.lastProgress == kGuideWait) globals().pushOnNewComerGuide(kGuideAdvance);
    guide.removeListByID(kEquipGuide);
    const int equipped = std::exchange(bagRequests().equipGrid, -1);
    if (result != 0) return void(showResultTip(result, kEquipTips));
    showBagTip("BAG_TIP_SUCCESS_LOAD");
    BagPageItemInfo* item = getBagItemInfoByGrid(equipped);
    if (!item) return;
    // Copied before takeOne, which turns the last piece's id into -1; the attribute screen needs
    // the piece as it was.
    const BagPageItemInfo piece = *item;
    takeOne(*item);
    reloadItem(*item);
    post(kAttributeScreenEvent, {AttributeScreenEvent::Equipped, piece});
}

void ItemsTab::onUsed(int result) {
    if (result != 0) return showBagTip("BAG_TIP_ERROR_USE");
    showBagTip("BAG_TIP_SUCCESS_USE");
    // The answer names no grid, so the piece is taken from the grid touched last, on the page
    // where it was touched.
    if (BagPageItemInfo* item = currentItem()) {
        takeOne(*item);
        reloadItem(*item);
    }
}

void ItemsTab::onGiftOpened(const Bag_Gift_Info& gift) {
    const int opened = std::exchange(bagRequests().giftGrid, -1);
    if (gift.result != 0) return void(showResultTip(gift.result, kGiftTips));
    if (BagPageItemInfo* item = getBagItemInfoByGrid(opened)) {
        // The used gift is taken off before the goods are filed. If a prize lands in the grid this
        // frees, its gain is then counted from 0.
        takeOne(*item);
        reloadItem(*item);
    }
    std::vector<CFlyingTextInfo> lines;
    for (const Bag_BuyGoods& won : gift.goods) {
        BagPageItemInfo* item = getBagItemInfoByGrid(won.grid);
        CFlyingTextInfo& line = lines.emplace_back();
        // The reply gives the grid's new total, so the gain is the difference: 3 before and 5 now
        // fly as +2. This must be read before the record is overwritten below. Without a loaded
        // grid the full count is shown.
        line.initByGoodsID(won.goodsId, won.count - (item ? item->count : 0));
        // Other kinds only fly past and leave the grid records alone.
        if (!item || std::ranges::find(kGiftedIntoGrids, goodsKindOf(won.goodsId)) == std::end(kGiftedIntoGrids))
            continue;
        // A fresh description: the grid may have held something else.
        *item = {.gridIndex = item->gridIndex,
                 .isOpen = item->isOpen,
                 .goodsId = won.goodsId,
                 .count = won.count,
                 .page = item->page};
        // The new record has just an id and a count; the description must be filled in before the
        // redraw, which reads the picture id.
        describeContent(*item);
        reloadItem(*item);
    }
    engine::Node* scene = engine::Stage::instance().runningScene();
    if (lines.empty() || !scene) return;
    auto flight = CFlyingText::create(std::move(lines), 20, Helper::getFlyingTextPos() + kGiftFlightRise);
    if (auto* flying = scene->addChild(flight, ladder::kFlyingGoods, kFlyingTag)) flying->startToFly();
}

void ItemsTab::onBuyGoods(const Bag_BuyGoods& goods) {
    BagPageItemInfo* item = getBagItemInfoByGrid(goods.grid);
    if (!item) return;
    item->goodsId = goods.goodsId;
    // This is the grid's new total and replaces the old count; it is not added to it.
    item->count = goods.count;
    item->equip = goods.equip;
    if (goodsKindOf(goods.goodsId) == GoodsKind::Equipment) {
        // Used when the reply brought no equipment data. The instance id is set afterwards, so it
        // is the reply's own in both cases.
        if (item->equip.goodsId == 0) BagView::getEquipInfoByMID(item->equip, goods.goodsId, 1);
        item->equip.instanceId = goods.instanceId;
    } else {
        describeContent(*item);
    }
    reloadItem(*item);
}

void ItemsTab::onPetExchanged(const BagPageItemInfo& exchange) {
    Helper::hideWaitingByTag(kPetExchangeWait);
    if (exchange.goodsId == -1) return showBagTip("WAR_PET_EXCHANGE_PET_FAIL");
    Helper::flyText(exchange.goodsId, 1);
    // Here gridIndex is read as the number within the whole bag, not as the index on a page. The
    // count is what remains of the cards, and 0 empties the grid.
    if (BagPageItemInfo* card = getBagItemInfoByGrid(exchange.gridIndex)) {
        card->count = exchange.count;
        if (card->count < 1) empty(*card);
        reloadItem(*card);
    }
}

void ItemsTab::onPetExchangeRefused(const NetworkState* state) {
    // The waiting layer goes even when the refusal carries no state.
    Helper::hideWaitingByTag(kPetExchangeWait);
    if (state) showResultTip(state->code, kPetExchangeTips);
}

}  // namespace oblin
