// The player's bag: a frame with four tabs (items, gems, a third that its function opens, spirits), a pager of five
// pages of sixteen grids shared by the first two, and the slides that make room for the panels beside it.
#pragma once

#include <functional>

#include "screens/common/ScreenRoles.h"
#include "ui/BaseGameUILayer.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class BagTab;
class PackWidget;
class TabButton;
namespace com::tavelin {
class UiSlidePage;
}

class PlayerBagUILayer : public BaseGameUILayer,
                         public BagScreen,
                         public RockBagScreen,
                         public TabDelegate,
                         public PackDelegate,
                         public GameTipDelegate {
public:
    enum Tab { Items = 0, Gems = 1, Third = 2, Spirits = 3 };
    enum class enumBagUITag { Attributes = 34, Arrange = 35, TabStrip = 44 };
    static constexpr int kPages = 5;
    using TabMaker = std::function<engine::Ref<BagTab>()>;

    // The tabs that are not the items' show nothing until their makers are set.
    static void setTabMaker(Tab tab, TabMaker make);

    bool init(int tab);

    void setDJBagTab() { switchTo(Items); }
    void setBSBagTab() { switchTo(Gems); }
    void setYSBagTab() { switchTo(Spirits); }

    void moveToTarget(int place) override;
    void showSpiritLoadUILayer() override;
    void showPlayerAttAni() override { moveToTarget(kRightHalf); }
    void rocksChanged() override;
    void backToOriginPos();

    // ---- For the tabs.
    // The pager of five grids, made anew; it goes when the tab does.
    com::tavelin::UiSlidePage* createSlidePage();
    com::tavelin::UiSlidePage* slidePage() const { return slidePage_; }
    // Null without a pager.
    PackWidget* packOf(int page) const;
    int currentPage() const { return currentPage_; }
    // Turns the pager and its marker to the page at once.
    void showPage(int page);
    Node* spiritPanel() const { return spiritPanel_; }
    int type() const { return type_; }
    BagTab* tab() const { return tab_; }
    bool isMoving() const { return isMoving_; }
    // Every button of the bag first closes an open merchant.
    void closeMerchant();

    // The pager's clip follows the panel wherever it goes.
    void setPosition(Vec2 position) override;

    void onTabButtonDown(unsigned index) override;
    void onPackClick(Node* slot, Vec2 worldCentre) override;
    void onTipTouchBegan(const engine::Touch& touch) override;
    void onTipTouchEnded(const engine::Touch& touch) override;
    // Every touch is the bag's; the tab hears it too.
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onOpened() override;
    void onClosing() override;

    void switchTo(int tab);
    void buildTab();
    void clearTab();
    // The shown page, and its marker under the pager.
    void setCurrentPage(int page);
    void slidePageCallback();
    void notifyCenterCallBack(const NotifyData* event);
    void showPlayerAttributeUILayer();

    // The page marker under the pager stands here on the first page, and a step and its own width on for each next.
    static constexpr Vec2 pageDotOrigin{119, 69};
    static constexpr float pageDotStep = 10;

    TabButton* tabs_ = nullptr;
    BagTab* tab_ = nullptr;
    com::tavelin::UiSlidePage* slidePage_ = nullptr;
    Node* spiritPanel_ = nullptr;
    Node* pageDotsBack_ = nullptr;
    Node* pageDot_ = nullptr;
    int type_ = Items;
    int currentPage_ = 0;
    bool isMoving_ = false;
};

}  // namespace oblin
