/*
 * Holds the bag's frame, tab strip and pager, and hands touches, page changes and server events to
 * the one tab that is built. Changing tabs takes down the old tab together with the pager and
 * builds the next from a table of makers. The tab calls back to create the pager, so slidePage_ is
 * null on a tab that has none. Opening and closing the layer sets a global flag that other screens
 * can read, and closing also drops the loaded goods and shuts the neighbouring panels.
 */
#include "screens/bag/PlayerBagUILayer.h"

#include <array>

#include "base/Singleton.h"
#include "core/GlobalManager.h"
#include "model/bag/BagEvents.h"
#include "model/bag/BagInfo.h"
#include "model/equipment/CRockInfos.h"
#include "model/fate/CFateInfos.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "net/NetworkManager.h"
#include "screens/bag/ItemsTab.h"
#include "screens/bag/Slides.h"
#include "screens/common/CityHud.h"
#include "screens/common/CityOpeners.h"
#include "screens/common/Screens.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/kit/UiHelper.h"
#include "ui/kit/UiSlidePage.h"
#include "ui/widgets/PackWidget.h"
#include "ui/widgets/TabButton.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr Size kFrameSize{307, 401};
constexpr Size kPanelSize{320, 401};
constexpr Size kBackgroundSize{285, 304};
constexpr Vec2 kBackgroundCentre{153, 208};
constexpr Size kPagerSize{277, 281};
constexpr Vec2 kPagerCentre{153, 218};
constexpr float kPageDotWidth = 7;
constexpr int kThirdTabFunction = 118;
constexpr int kSpiritSlotsFunction = 20;
constexpr enumWaitingTag kAttributesWait{10027};
constexpr Vec2 kBesideSpiritSlots{480, 22};

constexpr std::array<std::string_view, 4> kTabLabels{"98010040", "98010034", "98010036", "9801038"};
// Tabs stand at x 50, 117, 184 and 251.
constexpr float kFirstTabX = 50;
constexpr float kTabStep = 67;
constexpr float kTabY = 376;

// Shared by every bag layer and created on first use, so setTabMaker works however early it is
// called. Only the first tab has a maker from the start; the others stay empty until one is set.
std::array<PlayerBagUILayer::TabMaker, 4>& tabMakers() {
    static std::array<PlayerBagUILayer::TabMaker, 4> makers{
        [] { return engine::Ref<BagTab>(engine::create<ItemsTab>()); }};
    return makers;
}

// The panels that the bag closes as it goes, each told by its flag.
struct Neighbour {
    const ScreenSlot& screen;
    bool (GlobalManager::*isOpen)() const;
};

}  // namespace

void PlayerBagUILayer::setTabMaker(Tab tab, TabMaker make) {
    tabMakers()[tab] = std::move(make);
}

bool PlayerBagUILayer::init(int tab) {
    // A number outside the tabs opens the first one.
    type_ = tab >= Items && tab <= Spirits ? tab : Items;
    createDialogWithCloseBtn(kFrameSize, "9801001");
    setSize(kPanelSize);
    place(nineSlice("9905062", kBackgroundSize), kBackgroundCentre);
    // Must exist before buildTab, because clearTab empties it without a check.
    spiritPanel_ = place(nineSlice("9905062", kBackgroundSize), kBackgroundCentre);

    tabs_ = place(TabButton::create(), {}, enumBagUITag::TabStrip);
    for (std::size_t index = 0; index < kTabLabels.size(); ++index) {
        tabs_->addButton({kFirstTabX + kTabStep * static_cast<float>(index), kTabY}, "9901034", "9901035",
                         kTabLabels[index], kTabLabels[index]);
    }
    tabs_->setDelegate(this);
    tabs_->exchangeState(static_cast<unsigned>(type_));
    observe(kBagEvent, &PlayerBagUILayer::notifyCenterCallBack);
    buildTab();
    return true;
}

void PlayerBagUILayer::setPosition(Vec2 position) {
    BaseGameUILayer::setPosition(position);
    // The pager's clipping rectangle is set anew after each move. The layer can also be placed
    // while it has no pager.
    if (slidePage_) slidePage_->getScissorLayer()->resetScissorRect();
}

void PlayerBagUILayer::onOpened() {
    globals().setPlayerBagDialogOpended(true);
}

void PlayerBagUILayer::onClosing() {
    // The tip goes before the stores it may refer to are emptied.
    ItemTips::close();
    CFateInfos::getInstance()->bag.clear();
    CRockInfos::getInstance()->rocks.clear();
    // Pointers to grid records end here; the next bag starts with no pages loaded.
    Singleton<BagInfo>::releaseInstance();
    globals().setPlayerBagDialogOpended(false);
    if (globals().getPlayerAttributeDialogOpened())
        post(kAttributeScreenEvent, NotifyData{AttributeScreenEvent::BackToCentre});
    static const Neighbour kNeighbours[] = {{screen::kSpiritSlots, &GlobalManager::getSpiritLoadDlgOpended},
                                            {screen::kRockMerge, &GlobalManager::getRockMergeDlgOpended},
                                            {screen::kRockFillIn, &GlobalManager::getRockFillInDlgOpended},
                                            {screen::kMerchant, &GlobalManager::getBusinessDlgOpended}};
    for (const auto& [neighbour, isOpen] : kNeighbours) {
        // Each flag is asked just before its own panel is closed, so panels that are not open are
        // left alone.
        if ((globals().*isOpen)()) closeScreen(neighbour, parent());
    }
}

void PlayerBagUILayer::closeMerchant() {
    if (globals().getBusinessDlgOpended()) closeScreen(screen::kMerchant, parent());
}

void PlayerBagUILayer::onTabButtonDown(unsigned index) {
    closeMerchant();
    ItemTips::close();
    // A touch on the tab already shown still closes the merchant and the tip, but rebuilds
    // nothing.
    if (static_cast<int>(index) == type_) return;
    if (index == Third && !player().isFunctionOpen(kThirdTabFunction)) {
        std::string warning;
        Helper::getWarningByOpenFuncID(warning, kThirdTabFunction);
        Helper::showTip(warning);
        // The strip has already moved to the touched tab, so it is set back, and type_ takes the
        // tab it returns to.
        type_ = static_cast<int>(tabs_->rebackState());
        return;
    }
    switchTo(static_cast<int>(index));
}

void PlayerBagUILayer::switchTo(int tab) {
    // Set first, as buildTab picks the maker by it.
    type_ = tab;
    tabs_->exchangeState(static_cast<unsigned>(tab));
    buildTab();
}

void PlayerBagUILayer::clearTab() {
    if (tab_) {
        // The tab cleans up while the pager is still there, and only then is it removed.
        tab_->clear(*this);
        tab_->removeFromParent();
        tab_ = nullptr;
    }
    // The pager goes with its marker and the marker's trough.
    for (Node* pagerPart : {static_cast<Node*>(std::exchange(slidePage_, nullptr)), std::exchange(pageDot_, nullptr),
                            std::exchange(pageDotsBack_, nullptr)}) {
        if (pagerPart) pagerPart->removeFromParent();
    }
    spiritPanel_->removeAllChildren();
}

void PlayerBagUILayer::buildTab() {
    clearTab();
    const TabMaker& make = tabMakers()[static_cast<std::size_t>(type_)];
    // A tab without a maker gets a blank one, so the strip works for every tab.
    engine::Ref<BagTab> made = make ? make() : engine::Ref<BagTab>(engine::create<BlankBagTab>());
    tab_ = place(this, made).z(1);
    // Built only after tab_ is set and in place, since build calls back into this layer.
    if (tab_) tab_->build(*this);
}

kit::UiSlidePage* PlayerBagUILayer::createSlidePage() {
    slidePage_ = place(kit::UiSlidePage::create(kPagerSize, kit::UiStyleEnum::Horizontal), kPagerCentre).z(1);
    for (int page = 0; page < kPages; ++page) {
        const auto grid = PackWidget::createPack("9901003", kGridsPerBagPage, 4, 2, 2);
        // Touches on the grids arrive at onPackClick.
        grid->setDelegate(this);
        slidePage_->addItem(grid);
    }
    slidePage_->setTarget([this](auto&) { slidePageCallback(); });
    slidePage_->setCurrentPage(0);
    pageDotsBack_ = place(picture("10401005"), {153, 70});
    pageDot_ = place(picture("9901013"), pageDotOrigin).z(1);
    // Comes after the marker is created, because setCurrentPage moves it.
    setCurrentPage(0);
    return slidePage_;
}

PackWidget* PlayerBagUILayer::packOf(int page) const {
    // Null without a pager, and also when the item at that page is not a pack.
    return slidePage_ ? dynamic_cast<PackWidget*>(slidePage_->getItemAtPageIndex(page)) : nullptr;
}

void PlayerBagUILayer::setCurrentPage(int page) {
    currentPage_ = page;
    // Page 0 leaves the marker at its origin; page 2 moves it by two steps, each a gap plus the
    // marker's width.
    pageDot_->setPosition(pageDotOrigin + Vec2{(pageDotStep + kPageDotWidth) * static_cast<float>(currentPage_), 0});
}

void PlayerBagUILayer::slidePageCallback() {
    // The number is updated before the tab hears of the change, because the tab reads
    // currentPage() to find its record.
    setCurrentPage(slidePage_->getCurrentPage());
    if (tab_) tab_->onPageChanged(currentPage_);
}

void PlayerBagUILayer::showPage(int page) {
    if (!slidePage_) return;
    slidePage_->setCurrentPage(page);
    // Read back from the pager, so the marker follows the page really shown. The tab is not told
    // here, unlike after a slide by hand.
    setCurrentPage(slidePage_->getCurrentPage());
}

void PlayerBagUILayer::rocksChanged() {
    if (tab_) tab_->onRocksChanged();
}

// A grid is no button: the merchant stays, so that what is sold shows in his buy-back.
void PlayerBagUILayer::onPackClick(Node* slot, Vec2 worldCentre) {
    if (tab_) tab_->onGridClick(slot, worldCentre);
}

void PlayerBagUILayer::onTipTouchBegan(const engine::Touch& touch) {
    // Touches on a tip are passed on, so the pager can still be slid while a tip is open.
    if (slidePage_) slidePage_->onTouchBegan(touch);
}

void PlayerBagUILayer::onTipTouchEnded(const engine::Touch& touch) {
    if (slidePage_) slidePage_->onTouchEnded(touch);
}

bool PlayerBagUILayer::onTouchBegan(const engine::Touch& touch) {
    if (tab_) tab_->touchBegan(touch);
    return true;
}

void PlayerBagUILayer::onTouchMoved(const engine::Touch& touch) {
    if (tab_) tab_->touchMoved(touch);
}

void PlayerBagUILayer::onTouchEnded(const engine::Touch& touch) {
    if (tab_) tab_->touchEnded(touch);
}

void PlayerBagUILayer::moveToTarget(int place) {
    // Stays set until the slide has ended.
    isMoving_ = true;
    slideTo(*this, static_cast<kit::DialogActionType>(place), [this] { isMoving_ = false; });
}

void PlayerBagUILayer::backToOriginPos() {
    // With the attributes open the bag keeps its place beside them.
    if (!globals().getPlayerAttributeDialogOpened()) moveToTarget(static_cast<int>(kit::DialogActionType::Center));
}

void PlayerBagUILayer::showSpiritLoadUILayer() {
    if (!player().isFunctionOpen(kSpiritSlotsFunction)) {
        std::string warning;
        Helper::getWarningByOpenFuncID(warning, kSpiritSlotsFunction);
        Helper::showTip(warning);
        return;
    }
    // The HUD opens the slots and slides them to their side.
    if (CityHud* hud = cityHud()) {
        hud->openSpiritLoader();
    } else {
        openScreenOn(parent(), screen::kSpiritSlots);
    }
    // If the slots did not open, the bag stays where it is.
    if (!globals().getSpiritLoadDlgOpended()) return;
    isMoving_ = true;
    run(act::sequence({act::moveTo(0.2f, kBesideSpiritSlots), act::call([this] { isMoving_ = false; })}));
}

void PlayerBagUILayer::showPlayerAttributeUILayer() {
    if (globals().getPlayerAttributeDialogOpened()) return;
    // Only asks for the data; the waiting layer stands until an answer takes it down.
    Helper::showWaitingByTag(kAttributesWait);
    network().postGetEquipmentInfo();
}

void PlayerBagUILayer::notifyCenterCallBack(const NotifyData* event) {
    if (!event) return;
    // Any bag event ends the waiting, also one that reports a failure.
    stopWaiting();
    switch (event->type<BagEvent>()) {
        case BagEvent::ShowAttributes: showPlayerAttributeUILayer(); break;
        case BagEvent::BackToCentre: backToOriginPos(); break;
        // Removal may free this layer, so nothing after it may touch a member.
        case BagEvent::Close: removeFromParent(); break;
        default:
            // Answers about goods go to the tab shown now, which need not be the one that asked.
            if (tab_) tab_->onBagEvent(*event);
            break;
    }
}

}  // namespace oblin
