// The head-up display of the main city, and the parent of every screen that the city opens. Its parts each look after
// themselves; this class lays them out, asks the server what they should show, and routes presses to screens.
#pragma once

#include "screens/city/PopupMenu.h"
#include "screens/city/StaminaPurchase.h"
#include "screens/city/TeamInvitation.h"
#include "screens/city/TouchLock.h"
#include "screens/common/CityHud.h"
#include "world/city/PopUpHost.h"

namespace oblin {

class BlinkingButtons;
class EventButtons;
class FunctionButtons;
class FunctionDots;
class WalletBar;
enum class HudTag;
enum class PlayerChange;

// Other code sees this one object through separate interfaces: screens through CityHud, pop-ups
// through PopUpHost, and the function menu through PopupMenuDelegate.
class MainGameUILayer : public ScreenLayer, public CityHud, public PopUpHost, public PopupMenuDelegate {
public:
    using Node = engine::Node;

    // ScreenLayer stands first among the bases, so the node part is already constructed when
    // CityHud receives the reference to it.
    MainGameUILayer() : CityHud(static_cast<Node&>(*this)) {}
    bool init();

    // ---- For its screens.
    void showBuyThew() override;
    void tryToNowIfHaveAward() override;
    void showAwardEffect(bool shown) override;
    void showNewServerActivitiesEffect(bool shown) override;
    void showVipBenefitEffect(bool shown) override;
    void removeOnlineAwardBtn() override;
    std::optional<Vec2> getFuncBtnPos(IconPlace place, int functionId) const override;
    bool isMenuOpen() const override;
    Node* openEMail();

    // ---- Pop-ups.
    void openFuncOpenUILayer(const COpenFuncStruct& entry) override;
    // These three open the same goods window and differ in the kind they pass. Equipment also
    // records its grid with the player, and a pet card queues a guide.
    void openShowEquipmentUILayer(int goodsId, int bagGrid) override;
    void openShowGiftBagUILayer(int goodsId, int bagGrid) override;
    void openShowPetCardUILayer(int goodsId, int bagGrid) override;
    void openMoreStrongUILayer() override;
    void openSystemNoticeUILayer() override;
    void openCampChoice() override;
    void createOnlineAwardBtn() override;
    bool showsBanner() const override;
    void openOnLineAwardUILayer();

    // ---- Presses.
    void onButtondown(Node* button) override;
    void popupCallBack(Node* sender, int functionId, popupType arm) override;
    void onPopupMenuDown(MainButtonDownType type) override;

private:
    void onEnter() override;
    void onExit() override;

    void buildParts();
    void createChatUI();
    void observeCity();

    // A topic can come without data, so each handler that takes a pointer tests it before reading
    // it.
    void notifyCenterCallBack(const NotifyData* event);
    void onPlayerChanged(const PlayerChange* change);
    void showBanner(const engine::Ref<Node>& banner, HudTag tag);
    void onPVEnotify(const NotifyData* event);
    void onInvited(const PVEinvitation& invitation);
    void onConnectionLost();

    // Plain pointers to the parts, null until buildParts has placed them. Calls that forward to a
    // part need init to have run.
    WalletBar* wallet_ = nullptr;
    EventButtons* events_ = nullptr;
    FunctionButtons* functions_ = nullptr;
    FunctionDots* dots_ = nullptr;
    BlinkingButtons* blinking_ = nullptr;
    TouchLock touchLock_{*this};
    // Remembers the offer between the server's events, so one object has to serve the whole
    // purchase.
    StaminaPurchase stamina_{*this};
    // Takes part at two points: when the invitation button is pressed and when a list of rooms
    // arrives.
    TeamInvitation invitation_{*this};
};

}  // namespace oblin
