/*
 * Lets waiting windows, awards and guides come up one after another once the screen is clear. The
 * city layer calls checkInFrames while it is neither leaving nor choosing a way; that runs a fixed
 * list of checks, each of which takes its entry from the shared lists and hands it to the HUD or,
 * for a guide, to the scene. The shown flags in CPopWinList and the active guide keep a second
 * window from opening over the first.
 */
#include "world/city/PopUpQueue.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "model/city/HudTopics.h"
#include "model/goods/BagView.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/popup/CPopWinList.h"
#include "world/city/CityTasks.h"
#include "world/city/GuideHost.h"
#include "world/city/PopUpHost.h"

namespace oblin {
namespace {

constexpr int kFirstPetCard = 2200002;
constexpr int kScheduleFunction = 312;

CPopWinList& windows() {
    return *CPopWinList::getInstance();
}

CNewGuideIDList& guides() {
    return *CNewGuideIDList::getInstance();
}

// Goods id and bag grid.
std::pair<int, int> takeFirst(std::map<int, int>& goods) {
    // The map must not be empty. The smallest goods id comes first, whatever the order of arrival:
    // from {30: 2, 10: 5} this takes goods 10 in grid 5.
    const auto first = goods.extract(goods.begin());
    return {first.key(), first.mapped()};
}

bool isPlaceFreeFor(int equipmentId) {
    CEquipInfo piece;
    BagView::getEquipBaseInfo(piece, equipmentId);
    const CRoleInfo* hero = player().mainHero();
    // Without a main hero no place counts as free, and the piece goes on waiting.
    return hero && !hero->equipment.contains(piece.position);
}

}  // namespace

bool PopUpQueue::init() {
    observe(kPopUpsAllowed, &PopUpQueue::setNewComerGuide);
    // Marks the camp choice as already offered, so that checkCampChoice stays quiet once the
    // connection is lost.
    observe(kConnectionLost, [this] { campOffered_ = true; });
    return true;
}

bool PopUpQueue::canPopupDlg() {
    const CPopWinList& list = windows();
    return !(list.functionShown || list.equipmentShown || list.giftBagShown || list.petCardShown ||
             list.onlineAwardShown || list.getStrongerShown || list.campShown || guides().active);
}

void PopUpQueue::checkInFrames() {
    // A window waits for the panels to close, so that it does not ask over them; a guide closes them itself.
    struct Check {
        void (PopUpQueue::*run)(PopUpHost&);
        bool waitsForPanels = true;
    };
    // The order is the priority: an earlier check that opens a window shuts out the later ones.
    static constexpr std::array<Check, 9> kChecks{{
        {&PopUpQueue::checkCampChoice},
        {&PopUpQueue::checkOnlineAward},
        {&PopUpQueue::checkOpenFunction},
        {&PopUpQueue::checkGiftBag},
        {&PopUpQueue::checkEquipment},
        {&PopUpQueue::checkPetCard},
        {&PopUpQueue::checkNewComerGuide, false},
        {&PopUpQueue::checkSystemNotice},
        {&PopUpQueue::checkMoreStrongShow},
    }};
    PopUpHost* hud = PopUpHost::current();
    if (!hud || hud->showsBanner() || CityTasks::isAnnouncing()) return;
    const bool panelOpen = globals().openPanelCount > 0;
    for (const auto& [run, waitsForPanels] : kChecks) {
        // Asked again before each check, because the one before may have set a shown flag. Once a
        // gift bag opens, for example, the equipment behind it is passed over until a later frame.
        if (canPopupDlg() && !(waitsForPanels && panelOpen)) (this->*run)(*hud);
    }
}

// The camps open with a level and have no button: their choice, which the next city would offer too, comes up as
// soon as nothing else is on screen.
void PopUpQueue::checkCampChoice(PopUpHost& hud) {
    // Guides that are still pending go before the choice.
    if (campOffered_ || !globals().campChoicePending || !guides().pendingIds.empty()) return;
    campOffered_ = true;
    hud.openCampChoice();
}

void PopUpQueue::checkOnlineAward(PopUpHost& hud) {
    // Makes a button and sets no shown flag, so a window may still open in the same frame.
    if (std::exchange(windows().onlineAwardPending, false)) hud.createOnlineAwardBtn();
}

void PopUpQueue::checkOpenFunction(PopUpHost& hud) {
    if (windows().openedFunctions.empty()) return;
    // A copy, because pop_front destroys the entry before the HUD gets it.
    const COpenFuncStruct entry = windows().openedFunctions.front();
    windows().openedFunctions.pop_front();
    windows().functionShown = true;
    hud.openFuncOpenUILayer(entry);
}

void PopUpQueue::checkGiftBag(PopUpHost& hud) {
    if (windows().giftBags.empty()) return;
    const auto [goodsId, grid] = takeFirst(windows().giftBags);
    windows().giftBagShown = true;
    hud.openShowGiftBagUILayer(goodsId, grid);
}

void PopUpQueue::checkEquipment(PopUpHost& hud) {
    std::map<int, int>& waiting = windows().newEquipment;
    // A piece whose place on the hero is taken stays in the list, and no window opens for it.
    if (waiting.empty() || !isPlaceFreeFor(waiting.begin()->first)) return;
    const auto [goodsId, grid] = takeFirst(waiting);
    windows().equipmentShown = true;
    windows().lastEquipmentGoodsId = goodsId;
    hud.openShowEquipmentUILayer(goodsId, grid);
}

void PopUpQueue::checkPetCard(PopUpHost& hud) {
    if (windows().petCardGoodsId != kFirstPetCard) return;
    // Holds the newcomer guide back from here on, even after the card's window has closed, until
    // it is allowed again.
    guideAllowed_ = false;
    windows().petCardShown = true;
    // Reading and clearing in one step makes the card come up once: the id left behind, 0, fails
    // the test above.
    hud.openShowPetCardUILayer(std::exchange(windows().petCardGoodsId, 0), std::exchange(windows().petCardGrid, -1));
}

void PopUpQueue::checkNewComerGuide(PopUpHost&) {
    if (!guideAllowed_ || guides().pendingIds.empty()) return;
    const int id = guides().pendingIds.front();
    const auto row = db().first("select OPEN_FUNC_ID from tbl_new_comer_guide_init where ID=@id and SN=1", id);
    // An id without a first step in the table can never start, so it is dropped to let the next
    // one through.
    if (!row) return guides().removeListByID(id);
    auto* scene = dynamic_cast<GuideHost*>(scenes().getMainGameScene());
    // If the scene hosts no guides, or the function is not open yet, the id stays first in the
    // list and is tried again in later frames.
    if (scene && player().isFunctionOpen(row.getInt("OPEN_FUNC_ID"))) scene->addNewGuideLayer(id);
}

void PopUpQueue::checkSystemNotice(PopUpHost& hud) {
    if (windows().noticePending) hud.openSystemNoticeUILayer();
}

void PopUpQueue::checkMoreStrongShow(PopUpHost& hud) {
    // The wish stays pending until the function opens, and is cleared just before the window
    // shows.
    if (!windows().getStrongerPending || !player().isFunctionOpen(kScheduleFunction)) return;
    windows().getStrongerPending = false;
    windows().getStrongerShown = true;
    hud.openMoreStrongUILayer();
}

}  // namespace oblin
