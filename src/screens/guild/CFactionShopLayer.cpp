/*
 * Shows the guild shop as two lists in one window: the current offer, which can be bought from,
 * and all goods, which can only be looked at. Opening asks the server for the shop's state, and
 * onShopState() takes the answer, updates the numbers and builds the offer from g_arrMdInfos. A
 * purchase runs from askToBuy() through the dialog's confirm button to buy(), and its answer
 * arrives in onBought(). A granted refresh and a countdown that has run out both raise renewing_
 * and ask for the state again, so the offer is rebuilt in one place only.
 */
#include "screens/guild/CFactionShopLayer.h"

#include "base/Log.h"
#include "core/SQLiteManager.h"
#include "engine/controls/ScrollView.h"
#include "model/guild/FactionScreens.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/guild/CMerchandiseCell.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr float kWindowWidth = 800;
constexpr float kListWidth = 756;
constexpr Color kPlain{238, 231, 205};
constexpr float kHideSeconds = 0.02f;
constexpr float kTickSeconds = 1.0f;
constexpr int kSecondsPerMinute = 60;

struct ShopLabel {
    int tag;
    float size;
    Color color;
    Vec2 at;
};

// What each list shows of the shop, and where a cell stays visible.
struct ListFrame {
    Vec2 viewAt;
    Size view;
    Rect visible;
};
// Indexed by List, so the order must follow that enum. The offer's view ends at 98 to leave room
// for the countdown and refresh row. The visible area reaches further down, to -22.8, because a
// cell is tested by its position point alone and may still show in part when that point is below
// the view.
constexpr ListFrame kFrames[] = {
    {{(kWindowWidth - kListWidth) / 2, 98}, {kListWidth, 292}, {{22, -22.8f}, {756, 417}}},
    {{(kWindowWidth - kListWidth) / 2, 22}, {kListWidth, 368}, {{22, -103}, {756, 493}}},
};
// Shown with the offer only.
constexpr int kOfferParts[] = {7777, 7783, 7784, 7785, 7786, 7787, 7788, 7876, 7789, 7791};

constexpr ResultTip kBuyTips[] = {{1, "FACTION_SHOP_NOT_ENOUGH_YB"},
                                  {2, "FACTION_SHOP_WAIT_FOR_NEXT_TIME"},
                                  {4, "FACTION_SHOP_FULL_BAG"},
                                  {5, "FACTION_SHOP_NOT_ENOUGH_PROP"},
                                  {13, "FACTION_SHOP_NOT_ENOUGH_DONATE"}};
constexpr ResultTip kRefreshTips[] = {{1, "FACTION_SHOP_NOT_ENOUGH_YB"}, {2, "FACTION_SHOP_WAIT_FOR_NEXT_TIME"}};

// Columns are read by name, so a query passed in must select all seven of them.
std::vector<ShopRow> shopRows(sql::Query query) {
    std::vector<ShopRow> rows;
    for (const sql::Row& row : query) {
        rows.push_back({row.getInt("ID"), row.getInt("ITEM_ID"), row.getInt("ITEM_QTY"), row.getInt("COST_ID"),
                        row.getInt("COST_QTY"), row.getInt("MIN_LEVEL"), row.getInt("ITEM_STATE")});
    }
    return rows;
}

void closeTips() {
    post(kFactionShopClosingTips);
}

// A panel centred on its point, under everything else.
auto create9Scale(CFactionShopLayer* shop, std::string_view frame, Size size, Vec2 at, int tag) {
    return place(shop, nineSlice(frame, size), at, tag).z(0);
}

// The shop's buttons stand over its lists and labels.
auto createButtonEx(CFactionShopLayer* shop, Vec2 at, int tag, std::string_view normal, std::string_view pressed,
                    std::string_view title = {}) {
    return place(shop, button({normal, pressed}, title), at, tag).z(5);
}

}  // namespace

bool CFactionShopLayer::init() {
    if (!FactionUILayerBase::init()) return false;
    constexpr std::pair<std::string_view, Vec2> kHeader[] = {
        {"9905050", {212, 453}},  {"9905037", {318, 453}}, {"14401008", {134, 413}}, {"14401008", {312, 413}},
        {"14401001", {400, 453}}, {"9905038", {480, 453}}, {"9905050", {589, 453}}};
    // The seven pictures take tags 10 to 16 in the order of the list.
    for (int tag = 10; const auto& [name, at] : kHeader) place(picture(name), at, tag++).z(1);
    // Read before placeLabels(), which prints both numbers. Without a row they keep the values
    // they already had.
    if (const auto row = db().first("SELECT * FROM tbl_FactionShop_Base_init_conf")) {
        refreshPrice_ = row.getInt("REFRESH_YB_COST");
        renewalInterval_ = row.getInt("REFRESH_DELTA_TIME");
    }
    placeLabels();
    placeButtons();
    create9Scale(this, "9905035", {762, 415}, {400, 225}, 7790);
    create9Scale(this, "14401012", {757, 293}, {400, 244}, 7791);
    create9Scale(this, "14401016", {757, 369}, {400, 206}, 7792).hidden();
    views_[kBuyList] = placeList(kFrames[kBuyList].viewAt, kFrames[kBuyList].view);
    views_[kAllGoods] = placeList(kFrames[kAllGoods].viewAt, kFrames[kAllGoods].view);
    views_[kAllGoods]->setVisible(false);
    schedule(&CFactionShopLayer::scheduleToHideElements, kHideSeconds);
    schedule(&CFactionShopLayer::scheduleToUpdateTime, kTickSeconds);
    observe(kFactionShopEvent, &CFactionShopLayer::notifyCenterCallBack);
    return true;
}

void CFactionShopLayer::placeLabels() {
    const auto put = [this](std::string_view words, const ShopLabel& at) {
        place(label(words, regular(at.size, at.color)), at.at, at.tag).anchor(kLeftMiddle).z(2);
    };
    put(text("FACTION_SHOP_YUANBAO"), {33, 17, kYellow, {38, 413}});
    put(formatText("%d", player().yuanbao), {kYuanbaoTag, 17, kPlain, {81, 413}});
    put(text("FACTION_SHOP_GONGXIAN1"), {34, 17, kYellow, {215, 413}});
    put("0", {kContributionTag, 17, kPlain, {259, 413}});
    put(text("FACTION_SHOP_TISHI"), {7783, 15, kGreen, {38, 78}});
    // The sentence gets three blanks in place of its number, and the next label lays the number
    // over that gap at x 54 in its own colour.
    put(formatText(text("FACTION_SHOP_SHUAXIN"), "   "), {7784, 15, kPlain, {38, 48}});
    // Whole minutes only: 7200 seconds show as 120, and 90 seconds as 1.
    put(formatText("%d", renewalInterval_ / kSecondsPerMinute), {7785, 15, kYellow, {54, 48}});
    put(text("FACTION_SHOP_NEXT_SHUAXIN"), {7786, 15, kPlain, {171, 48}});
    put("00:00:00", {kCountdownTag, 15, kYellow, {276, 48}});
    put(text("FACTION_SHOP_YUANBAO_XIAOHAO"), {7788, 15, kPlain, {511, 48}});
    put(formatText("%d", refreshPrice_), {7789, 15, kYellow, {545, 48}});
    put(text("FACTION_SHOP_YUANBAO_SHUAXIN"), {7876, 15, kPlain, {565, 48}});
}

void CFactionShopLayer::placeButtons() {
    createButtonEx(this, {700, 53}, kRefreshTag, "9905019", "9905020", "14401011").onPress([this] {
        closeTips();
        onClickRefresh();
    });
    createButtonEx(this, {600, 410}, kDonateTag, "14401009", "14401009").onPress([] {
        closeTips();
        switchTo(FactionScreen::Donate);
    });
    createButtonEx(this, {700, 410}, kAllGoodsTag, "14401010", "14401010").onPress([this] {
        closeTips();
        // The full list is built on the first press; later presses only switch to it.
        if (!std::exchange(allGoodsBuilt_, true)) initMerchandiseForShow();
        swtichMerchandiseList();
    });
    // Shares its place with the all-goods button. One of the two is hidden at a time, and
    // swtichMerchandiseList() swaps them.
    createButtonEx(this, {700, 410}, kOfferTag, "14401017", "14401017").hidden().onPress([this] {
        closeTips();
        swtichMerchandiseList();
    });
}

engine::ScrollView* CFactionShopLayer::placeList(Vec2 at, Size view) {
    auto list = engine::create<engine::ScrollView>(view);
    list->setDirection(engine::ScrollView::Direction::Vertical);
    return place(list, at).z(1);
}

// Goods that a reply left behind after its shop had gone must not join the new offer.
void CFactionShopLayer::onOpened() {
    g_arrMdInfos.clear();
    g_arrMdBuyInfos.clear();
    network().postGetFactionShopInfo();
}

void CFactionShopLayer::onClosing() {
    CMerchandiseCell::onCloseTips();
}

void CFactionShopLayer::onClickClose() {
    closeTips();
    switchTo(FactionScreen::Main);
}

void CFactionShopLayer::updateData() {
    childByTag<engine::Label>(kYuanbaoTag)->setText(formatText("%d", player().yuanbao));
    childByTag<engine::Label>(kContributionTag)->setText(formatText("%d", contribution_));
}

// Notices carry different records by type, so the type has to be settled before the data is read.
// A record that can't be read reaches no handler.
void CFactionShopLayer::notifyCenterCallBack(const NotifyData* data) {
    if (!check(data, "a shop notice came without its data")) return;
    switch (data->type<FactionShopEvent>()) {
        case FactionShopEvent::State:
            return readRecord<FactionShopState>(*data, "the shop's state is unreadable",
                                                [this](const FactionShopState& record) { onShopState(record); });
        case FactionShopEvent::Bought:
            return readRecord<FactionShopPurchase>(*data, "a purchase is unreadable",
                                                   [this](const FactionShopPurchase& record) { onBought(record); });
        case FactionShopEvent::Refreshed:
            return readRecord<int>(*data, "a refresh is unreadable",
                                   [this](const int& record) { onRefreshed(record); });
    }
}

void CFactionShopLayer::onShopState(const FactionShopState& state) {
    constexpr int kComeBackLater = 2;
    // Any result but 0 returns before a member changes, so the offer and the countdown on screen
    // stay as they were. Only this one is told to the player.
    if (state.result == kComeBackLater) return showTipOf("FACTION_SHOP_WAIT_FOR_NEXT_TIME");
    if (state.result != 0) return;
    refreshPrice_ = state.refreshPrice;
    contribution_ = state.contribution;
    unlockLevel_ = state.unlockLevel;
    countdown_.secondsToTime(state.secondsToRenewal);
    childByTag<engine::Label>(kCountdownTag)->setText(countdown_.text());
    updateData();
    // Taking the flag down lets the next countdown that runs out ask the server again; while it is
    // up, scheduleToUpdateTime() sends nothing.
    if (std::exchange(renewing_, false)) {
        views_[kBuyList]->container().removeAllChildren();
        cells_[kBuyList].clear();
    }
    initMerchandiseForBuy();
}

void CFactionShopLayer::initMerchandiseForBuy() {
    // A new offer answers no open question about the old one.
    if (DialogWidget* dialog = buyDialog_.get()) dialog->closeDialog();
    buying_ = nullptr;
    // The view's children and cells_ are emptied together, because scheduleToHideElements() walks
    // cells_ and asks each cell for its parent, which a removed cell no longer has.
    views_[kBuyList]->container().removeAllChildren();
    cells_[kBuyList].clear();
    // Sized by the whole offer, before any goods are skipped, since cells are placed by their slot
    // and not by how many were built.
    const ShopGrid grid(g_arrMdInfos.size());
    for (const MerchandiseInfo& offered : g_arrMdInfos) {
        const std::vector<ShopRow> rows =
            shopRows(db().query("SELECT * FROM tbl_FactionShop_Prop_init_conf WHERE ID=@id", offered.rowId));
        // Goods whose ID is not in the table leave their place empty, and the others do not move
        // up.
        if (rows.empty()) continue;
        const ShopRow& row = rows.front();
        // The slot stays as the server gave it, since buy() sends it back; goods, price and level
        // come from the local table.
        MerchandiseInfo info = offered;
        info.goodsId = row.goodsId;
        info.count = row.count;
        info.costId = row.costId;
        info.costAmount = row.costAmount;
        info.requiredLevel = row.minLevel;
        info.lockState = 0;
        info.badge = 0;
        makeOneMerchandise(info, grid, kBuyList);
    }
    // The offer has been used up. Left in place, these goods would still be there when the next
    // one is built.
    g_arrMdInfos.clear();
    fitContainer(kBuyList, grid.height());
    // A new offer can arrive while all goods are on show, and must not appear over them.
    views_[kBuyList]->setVisible(current_ == kBuyList);
}

// Uses the unlock level from the latest state received, and a fixed row order so that the goods do
// not depend on the order SQLite happens to return.
void CFactionShopLayer::initMerchandiseForShow() {
    const std::vector<MerchandiseInfo> goods =
        allGoodsOf(shopRows(db().query("SELECT * FROM tbl_FactionShop_Prop_init_conf ORDER BY rowid")), unlockLevel_);
    const ShopGrid grid(goods.size());
    for (const MerchandiseInfo& info : goods) makeOneMerchandise(info, grid, kAllGoods);
    fitContainer(kAllGoods, grid.height());
}

void CFactionShopLayer::makeOneMerchandise(const MerchandiseInfo& info, const ShopGrid& grid, List list) {
    auto cell = engine::create<CMerchandiseCell>(
        info, this, list == kBuyList ? CMerchandiseCell::kForBuy : CMerchandiseCell::kForShow);
    // A cell that fails is left out of both the view and cells_, and the remaining goods are still
    // built.
    if (!check(cell, "a goods of the guild shop could not be built")) return;
    cells_[list].push_back(place(&views_[list]->container(), cell, grid.place(info.slot)));
}

// The content size goes in before the offset, because the smallest offset depends on how far the
// content exceeds the view.
void CFactionShopLayer::fitContainer(List list, float height) {
    views_[list]->setContentSize({kListWidth, height});
    views_[list]->setOffset(views_[list]->minOffset());
}

void CFactionShopLayer::swtichMerchandiseList() {
    // Taken from the old current_ before that changes; everything below follows from this one
    // value.
    const bool toAll = current_ == kBuyList;
    current_ = toAll ? kAllGoods : kBuyList;
    views_[kBuyList]->setVisible(!toAll);
    views_[kAllGoods]->setVisible(toAll);
    views_[current_]->setOffset(views_[current_]->minOffset());
    childByTag(kOfferTag)->setVisible(toAll);
    childByTag(kAllGoodsTag)->setVisible(!toAll);
    for (const int tag : kOfferParts) childByTag(tag)->setVisible(!toAll);
    // The taller panel takes over from 7791, which is hidden among the offer's parts. It reaches
    // down to about 21, over the place where the refresh row stood.
    childByTag(7792)->setVisible(toAll);
}

// Cells outside their list are neither drawn nor touched.
void CFactionShopLayer::scheduleToHideElements() {
    // Only the list on show is walked; the other is hidden as a whole through its view.
    const Rect& visible = kFrames[current_].visible;
    for (CMerchandiseCell* cell : cells_[current_]) {
        // Scrolling moves the container and not the cell's own position, so the point has to be
        // converted through the parent on each pass.
        cell->setVisible(visible.contains(cell->parent()->toWorld(cell->position())));
    }
}

// Runs once a second. While the countdown still has a time to show, that is all it does; after
// that renewalTicks_ decides from tick to tick whether to show the waiting layer, ask the server
// or do nothing.
void CFactionShopLayer::scheduleToUpdateTime() {
    if (countdown_.tick() == ShopCountdown::Tick::Shown) {
        childByTag<engine::Label>(kCountdownTag)->setText(countdown_.text());
        return;
    }
    switch (renewalTicks_.next()) {
        case RenewalTicks::Step::ShowWaiting: return waitForServer(Helper::WAITING_TEN_S);
        case RenewalTicks::Step::Ask:
            stopWaiting();
            // The flag is raised in the same step that tests it, so a request still unanswered is
            // not sent a second time.
            if (!std::exchange(renewing_, true)) network().postGetFactionShopInfo();
            return;
        case RenewalTicks::Step::Nothing: return;
    }
}

void CFactionShopLayer::askToBuy(CMerchandiseCell& cell) {
    const MerchandiseInfo& goods = cell.info();
    // Cost id 2 is called by that goods' name, any other by the word that placeLabels() puts
    // before the contribution.
    const std::string& costWord = text(goods.costId == 2 ? "GOODS_ID_TO_NAME_2" : "FACTION_SHOP_GONGXIAN1");
    auto dialog = DialogWidget::createDialogWidget(nullptr, ButtonType::Two);
    dialog->addTitleContent(text("FACTION_SHOP_BUY_TITLE"));
    dialog->addContent(formatText(text("FACTION_SHOP_IS_BUY"), goods.costAmount, costWord));
    dialog->showDialog(this);
    // Kept so that onButtondown() can tell this dialog from the refresh one, and so that a new
    // offer can close it.
    buyDialog_ = dialog.get();
    buying_ = &cell;
    dialog->setDelegate(this);
}

// Both dialogs report here with the same confirm tag. A confirm from any dialog other than
// buyDialog_ counts as a yes to the paid refresh, so a third dialog with this delegate would need
// a test of its own.
void CFactionShopLayer::onButtondown(engine::Node* button) {
    if (!button || button->tag() != DialogWidget::kConfirmTag) return;
    if (buyDialog_ && button->parent() == buyDialog_.get()) return buy();
    network().postRefreshFactionMerchandise();
}

void CFactionShopLayer::onBuyMerchandiseCallback(CMerchandiseCell* cell) {
    buying_ = cell;
}

void CFactionShopLayer::buy() {
    CMerchandiseCell* cell = buying_.get();
    // Empty once a new offer has replaced the one the question was about; nothing is sent then.
    if (!cell) return;
    onBuyMerchandiseCallback(cell);
    // The server is told the slot within the offer, not the goods id.
    network().postBuyFactionMerchandise(cell->info().slot);
}

void CFactionShopLayer::onBought(const FactionShopPurchase& purchase) {
    // A refusal leaves the cell as it was, still open to another try.
    if (purchase.result != 0) {
        showResultTip(purchase.result, kBuyTips);
        return;
    }
    std::vector<GoodsFly> flown;
    for (const MerchandiseBuyInfo& goods : g_arrMdBuyInfos) flown.push_back({goods.goodsId, goods.count});
    // Emptied once copied, or the next purchase would show these goods again.
    g_arrMdBuyInfos.clear();
    Helper::flyText(flown);
    // The offer may have been renewed between request and answer. The goods and the new
    // contribution still count, but there is no cell left to disable.
    if (CMerchandiseCell* cell = buying_.get()) {
        cell->disableBuying();
    } else {
        logInfo("a purchase was answered after its offer had changed");
    }
    buying_ = nullptr;
    contribution_ = purchase.contribution;
    updateData();
}

// This dialog is not stored in buyDialog_, and that is what makes its confirm button a refresh in
// onButtondown().
void CFactionShopLayer::onClickRefresh() {
    auto dialog = DialogWidget::createDialogWidget(nullptr, ButtonType::Two);
    dialog->addTitleContent(text("FACTION_SHOP_REMINDER_TITLE"));
    dialog->addContent(formatText(text("FACTION_SHOP_IS_COST_YB"), refreshPrice_));
    dialog->showDialog(this);
    dialog->setDelegate(this);
}

void CFactionShopLayer::onRefreshed(int result) {
    if (result != 0) {
        showResultTip(result, kRefreshTips);
        return;
    }
    // The answer holds only a result code, so the new offer has to be fetched. Raising the flag
    // first keeps the countdown from sending a request of its own meanwhile.
    renewing_ = true;
    network().postGetFactionShopInfo();
}

}  // namespace oblin
