/*
 * Opens the city's screens on one host node and arranges those that share the view, such as the
 * shop beside the bag. Where two screens exclude each other, the opener closes one before it opens
 * the other. Whether a screen is already up is read from flags in the globals or by searching the
 * host. The attributes screen takes two steps: the request goes out first, and onEquipmentAnswered
 * opens the screen later.
 */
#include "screens/common/CityOpeners.h"

#include "core/GlobalManager.h"
#include "engine/action/Actions.h"
#include "model/bag/BagEvents.h"
#include "model/city/HudTopics.h"
#include "model/player/PlayerTopics.h"
#include "net/NetworkManager.h"
#include "screens/common/ScreenRoles.h"
#include "ui/Helper.h"
#include "ui/kit/UiHelper.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;
using engine::Node;

constexpr enumWaitingTag kAttributesWait{10027};
constexpr enumWaitingTag kReinforceWait{10013};

// The merchant's tab for each kind of trade; Goods and Wares share tab 1. Nothing and Spirits have
// no row, because openBusinessUI returns before it reads the table for them.
constexpr std::pair<TradeKind, int> kMerchantTabs[] = {
    {TradeKind::Goods, 1},
    {TradeKind::Wares, 1},
    {TradeKind::Gems, 3},
    {TradeKind::Honour, 4},
};

// By that many of its own widths from the centred place.
void standAside(Node* screen, float widths) {
    // Negative widths go left: at -0.5 a screen 400 wide stands 200 to the left of the centred
    // place. Null comes from an opener that opened nothing.
    if (!screen) return;
    screen->setPosition(kit::UiHelper::getDialogInitPosition(screen->size()) + Vec2{screen->width() * widths, 0});
}

void slideLeft(Node& screen) {
    screen.run(kit::UiHelper::createDialogAction(screen.size(), kit::DialogActionType::Left));
}

}  // namespace

Node* CityOpeners::openNPCTalkLayer() {
    globals().closeAllSys();
    return open(screen::kNpcTalk);
}

Node* CityOpeners::openMissionUI(bool byTaskShortcut) {
    globals().closeAllSys();
    return open(screen::kInstanceSelection, {byTaskShortcut});
}

Node* CityOpeners::openTitleUI() {
    // Until the titles have a screen, the button would only close what is open.
    if (!ScreenTable::getInstance()->has(screen::kTitles)) return nullptr;
    post(kBagEvent, NotifyData{BagEvent::Close});
    post(kAttributeScreenEvent, NotifyData{AttributeScreenEvent::Close});
    post(kAttributeDetailEvent, NotifyData{AttributeDetailEvent::Close});
    return open(screen::kTitles);
}

Node* CityOpeners::StartUP_PVEUi() {
    Node* lobby = open(screen::kTeamLobby);
    // Set only when the lobby is really there, so a failed opening does not raise the flag.
    if (lobby) CurPveInstInfo::getInstance()->lobbyOpen = true;
    return lobby;
}

void CityOpeners::openTownDemonUI() {
    scenes().showBuiltScene(SceneType::TownDemon);
}

void CityOpeners::openPlayerAttUILayer() {
    Helper::showWaitingByTag(kAttributesWait);
    network().postGetEquipmentInfo();
}

void CityOpeners::onEquipmentAnswered() {
    Helper::hideWaitingByTag(kAttributesWait);
    // The reinforce screen asks the same question, and then the answer is its own.
    if (globals().getReinforceDlgOpended()) {
        if (auto* reinforce = findScreen<ReinforceScreen>(screen::kReinforce, &host_)) {
            Helper::hideWaitingByTag(kReinforceWait);
            reinforce->uiSetup();
        }
        // Returns even when the reinforce screen is not found on the host, so an answer meant for
        // it does not open the attributes.
        return;
    }
    Node* attributes = open(screen::kAttributes);
    auto* bag = findScreen<BagScreen>(screen::kBag, &host_);
    // The two moves belong together: without a bag to make room, the attributes screen stays where
    // it opened.
    if (!attributes || !bag) return;
    slideLeft(*attributes);
    bag->showPlayerAttAni();
}

void CityOpeners::openBusinessUI(TradeKind kind) {
    if (kind == TradeKind::Nothing) return;
    if (kind == TradeKind::Spirits) {
        openSpiritHouse();
        return;
    }
    for (const auto& [trade, tab] : kMerchantTabs) {
        if (trade == kind) standAside(open(screen::kMerchant, {tab}), -0.5f);
    }
    // Half the bag's width to the right, mirroring the shop's half width to the left.
    standAside(openPlayBagUI(BagArgs::kItems), 0.5f);
}

// Filling in and merging take the same place beside the bag, so each closes the other first. The
// flag passed on is that of the wanted screen itself; when it is already open, nothing is opened
// or moved.
void CityOpeners::openRockFillInUILayer() {
    if (globals().getRockMergeDlgOpended()) closeScreen(screen::kRockMerge, &host_);
    openRockScreen(screen::kRockFillIn, globals().getRockFillInDlgOpended());
}

void CityOpeners::openRockMergeUILayer() {
    if (globals().getRockFillInDlgOpended()) closeScreen(screen::kRockFillIn, &host_);
    openRockScreen(screen::kRockMerge, globals().getRockMergeDlgOpended());
}

void CityOpeners::openRockScreen(const ScreenId<>& id, bool alreadyOpen) {
    Node* rocks = alreadyOpen ? nullptr : open(id);
    if (!rocks) return;
    slideLeft(*rocks);
    if (auto* bag = findScreen<BagScreen>(screen::kBag, &host_)) bag->moveToTarget(BagScreen::kRightHalf);
}

void CityOpeners::openSpiritLoader() {
    // On the second pass the bag is found, so the other branch opens the slots unless they are up
    // already.
    if (!findScreen(screen::kBag, &host_)) {
        // The bag comes back here for the slots, and then moves aside.
        if (auto* bag = dynamic_cast<BagScreen*>(openPlayBagUI(BagArgs::kSpirits))) bag->showSpiritLoadUILayer();
    } else if (!globals().getSpiritLoadDlgOpended()) {
        if (Node* slots = open(screen::kSpiritSlots)) slots->run(act::moveTo(0.2f, {5, 22.5f}));
    }
}

}  // namespace oblin
