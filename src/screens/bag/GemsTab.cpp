/*
 * Draws the rock store onto the bag's pager and keeps the two in step. build() makes the pager and
 * asks the server for the rocks; the answer, a page turn, a purchase and a change by the panels
 * all end in setCurRockPage(), which redraws one page from the store. A slot and its rock are
 * matched by rockKeyAt(page, slot), both for drawing and for clicks, so the two must keep using
 * the same key.
 */
#include "screens/bag/GemsTab.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/bag/BagEvents.h"
#include "model/city/HudTopics.h"
#include "model/equipment/RockStore.h"
#include "model/fate/CFateInfos.h"
#include "model/goods/BagView.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "net/NetworkManager.h"
#include "screens/bag/PlayerBagItemFactory.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/common/CityHud.h"
#include "ui/Helper.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/kit/UiSlidePage.h"
#include "ui/widgets/PackWidget.h"

namespace oblin {
namespace {

enum SlotPart { kIcon = 0, kCount = 1 };
constexpr int kRocksFunction = 36;

constexpr ResultTip kPurchaseTips[] = {{18, "BUSINESSUI_TIPS_FULL_BAG"}, {26, "ROCK_UI_NOT_EXIST"}};

CRockInfos& rockStore() {
    return *CRockInfos::getInstance();
}

}  // namespace

void GemsTab::build(PlayerBagUILayer& bag) {
    bag_ = &bag;
    initBSTab();
}

void GemsTab::initBSTab() {
    bag_->createSlidePage();
    place(this, button(kDialogButton, "9805009"), {65, 40}, Tag::Merge).onPress([this] { openPanel(Tag::Merge); });
    place(this, button(kDialogButton, "9805007"), {242, 40}, Tag::FillIn).onPress([this] { openPanel(Tag::FillIn); });
    // The attribute, detail and spirit dialogs are told to close only when they are marked as
    // open.
    if (globals().getPlayerAttributeDialogOpened())
        post(kAttributeScreenEvent, NotifyData{AttributeScreenEvent::Close});
    if (globals().getPlayerAttributeDetailDlgOpended())
        post(kAttributeDetailEvent, NotifyData{AttributeDetailEvent::Close});
    if (globals().getSpiritLoadDlgOpended()) post(kFateSlotsEvent, NotifyData{FateSlotsEvent::Close});
    globals().pushOnNewComerGuide(kGuideWait);
    // Asked for after the pager is made, because the answer draws into its pages.
    waitThenSend([] { network().postGetRockList(); });
}

void GemsTab::clear(PlayerBagUILayer& /*bag*/) {
    ItemTips::close();
}

void GemsTab::openPanel(Tag panel) {
    // The merchant closes even if the function turns out to be locked and only a warning follows.
    bag_->closeMerchant();
    if (!player().isFunctionOpen(kRocksFunction)) {
        std::string warning;
        Helper::getWarningByOpenFuncID(warning, kRocksFunction);
        return void(Helper::showTip(warning));
    }
    globals().pushOnNewComerGuide(kGuideAdvance);
    CityHud* hud = cityHud();
    if (!hud) return;
    panel == Tag::Merge ? hud->openRockMergeUILayer() : hud->openRockFillInUILayer();
}

void GemsTab::setCurRockPage(int page) {
    PackWidget* pack = bag_->packOf(page);
    if (!pack) return;
    for (int slot = 0; slot < kRocksPerPage; ++slot) {
        Node* grid = pack->getItem(slot);
        if (!grid) continue;
        // Both parts go before the store is looked up, so a redraw does not stack pictures and a
        // slot whose rock has gone ends up empty.
        grid->removeChildByTag(kIcon);
        grid->removeChildByTag(kCount);
        const auto entry = rockStore().rocks.find(rockKeyAt(page, slot));
        if (entry == rockStore().rocks.end()) continue;
        const CRockInfo& rock = entry->second.rock;
        if (!rock.pictureId.empty()) place(grid, picture(goodsPictureName(rock.pictureId)), middleOf(grid), kIcon);
        // A single rock shows its picture alone; the number appears from two. The label is tagged
        // so that the next redraw can find and remove it.
        if (rock.count >= 2) {
            if (engine::Label* count = addGoodsCount(grid, rock.count, middleOf(grid))) count->setTag(kCount);
        }
    }
}

void GemsTab::onPageChanged(int page) {
    setCurRockPage(page);
}

void GemsTab::onRocksChanged() {
    setCurRockPage(bag_->currentPage());
}

void GemsTab::clickBSItem(engine::Node* slot, Vec2 point) {
    if (!slot) return;
    globals().pushOnNewComerGuide(kGuideAdvance);
    // The slot's tag is its index on the page. An empty slot returns before currentRockKey_ is
    // set, which therefore keeps the last rock that was clicked.
    const int key = rockKeyAt(bag_->currentPage(), slot->tag());
    const auto entry = rockStore().rocks.find(key);
    if (entry == rockStore().rocks.end()) return;
    currentRockKey_ = key;
    // gridIndex carries the rock store's key here; the page is left at its default.
    BagPageItemInfo grid{.gridIndex = key};
    BagView::showBagTips(entry->second.rock.goodsId, grid, point, {}, bag_);
}

void GemsTab::onBagEvent(const NotifyData& event) {
    switch (event.type<BagEvent>()) {
        case BagEvent::RockList: onGetRockListCompleted(event.as<NetworkState>()); break;
        case BagEvent::RockBought: onRockBought(event.as<NetworkState>()); break;
        default: break;
    }
}

void GemsTab::onGetRockListCompleted(const NetworkState* state) {
    // The guide moves on even when the answer is a failure, while the pages are drawn only for a
    // good one.
    globals().advanceGuideOnAnswer();
    if (!state || !state->ok()) return;
    // The pager and its marker come back to the first page with the list, whatever page a swipe left them on.
    bag_->showPage(0);
    setCurRockPage(0);
}

void GemsTab::onRockBought(const NetworkState* state) {
    if (!state) return;
    // A refusal stops here with its tip, so the store is left as it was.
    if (!state->ok()) return void(showResultTip(state->code, kPurchaseTips));
    showTipOf("BUSINESSUI_TIPS_BUY_SUCCESS");
    CRockInfo rock;
    // The bought rock is rebuilt from the type and grade kept in the store, not read from the
    // reply. A type of -1 adds nothing, though the success tip has already been shown.
    BagView::getRockInfo(rockStore().purchaseType, rockStore().purchaseGrade, rock);
    if (rock.type == -1) return;
    addOneRockAfterFillIn(rockStore(), rock);
    onRocksChanged();
}

}  // namespace oblin
