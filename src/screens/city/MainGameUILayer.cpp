/*
 * Builds the city HUD from its parts and connects them: presses and observed topics come in, and
 * calls to the parts, opened screens and requests to the server go out. init builds the parts
 * first, because the handlers and the forwarding calls use the pointers that buildParts stores.
 * Most pop-ups follow one pattern: holdPopUps announces that nothing else may start, then the
 * window opens with its arguments. Buying stamina and answering a team invitation run in two
 * member objects, which the notification handlers feed.
 */
#include "screens/city/MainGameUILayer.h"

#include <utility>

#include "base/Log.h"
#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/Ladder.h"
#include "core/notify/Only.h"
#include "model/battle/BattleTopics.h"
#include "model/city/CityTopics.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "model/team/CurPveInstInfo.h"
#include "net/NetworkManager.h"
#include "screens/city/Banners.h"
#include "screens/city/BlinkingButtons.h"
#include "screens/city/CityNews.h"
#include "screens/city/CityRequests.h"
#include "screens/city/EventButtons.h"
#include "screens/city/FunctionButtons.h"
#include "screens/city/FunctionDots.h"
#include "screens/city/TaskShortcut.h"
#include "screens/city/WalletBar.h"
#include "screens/common/ScreenRoles.h"
#include "ui/Layout.h"
#include "ui/widgets/DialogWidget.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/map/BaseGameLayer.h"

namespace oblin {
namespace {

using engine::create;

constexpr int kLostConnectionZ = -201;
constexpr int kPetGuide = 1000;
constexpr int kReinforceGuide = 1100;

// Until the window that is about to open is done, neither another nor a guide may start.
void holdPopUps() {
    post(kPopUpsAllowed, false);
}

void queueGuide(int guideId) {
    post(kGuideStepPushed, NotifyData{guideId});
}

}  // namespace

bool MainGameUILayer::init() {
    buildParts();
    createChatUI();
    observeCity();
    sendCityRequests();
    return true;
}

void MainGameUILayer::buildParts() {
    wallet_ = place(create<WalletBar>(this));
    events_ = place(create<EventButtons>());
    blinking_ = place(create<BlinkingButtons>());
    place(create<TaskShortcut>());
    place(create<CityNews>());
    functions_ = place(create<FunctionButtons>(this)).z(1);
    // The dots work on the buttons through this pointer, so the buttons have to be created first.
    dots_ = place(create<FunctionDots>(functions_));

    functions_->createFuncBtns();
    if (functions_->isInTopRow(func::kSchedule)) wallet_->offerDailyGuide();
}

void MainGameUILayer::createChatUI() {
    // The strip is handed the hub as its argument, so it opens second, and only if the hub did
    // open.
    if (Node* hub = open(screen::kChatHub)) open(screen::kChatStrip, {hub});
}

void MainGameUILayer::observeCity() {
    // The topic may come without data. A null pointer then counts as "not by the shortcut".
    observe(kInstanceSelectionWanted, [this](const bool* byShortcut) { openMissionUI(byShortcut && *byShortcut); });
    observe(kWorldMapWanted, [this] { openWorldMap(); });
    observe(kTitlesWanted, [this] { openTitleUI(); });
    observe(kTeamFightLeft, [this] { StartUP_PVEUi(); });
    observe(kEquipmentAnswered, [this] { onEquipmentAnswered(); });
    observe(kCityHudEvent, &MainGameUILayer::notifyCenterCallBack);
    observe(kPlayerChangeRelayed, &MainGameUILayer::onPlayerChanged);
    observe(kTeamEvent, &MainGameUILayer::onPVEnotify);
    observe(kConnectionLost, &MainGameUILayer::onConnectionLost);
}

void MainGameUILayer::onEnter() {
    // The city takes it down when the task list has come.
    Helper::showWaittingOnLayer(this);
    sendArrivalRequests();
    // The exchange clears the flag while reading it, so one request for the lobby opens it once
    // and not again at the next entry.
    if (std::exchange(CurPveInstInfo::getInstance()->lobbyOnReturn, false)) StartUP_PVEUi();
}

void MainGameUILayer::onExit() {
    // Both flags live outside this layer and would keep their values after it, so leaving the city
    // resets them.
    globals().functionListReceived = false;
    CNewGuideIDList::getInstance()->requested = false;
}

// ---- For its screens.

void MainGameUILayer::showBuyThew() {
    network().postInitBuyThew();
}

void MainGameUILayer::tryToNowIfHaveAward() {
    askForWaitingAwards();
}

void MainGameUILayer::showAwardEffect(bool shown) {
    dots_->showAwardEffect(shown);
}

void MainGameUILayer::showNewServerActivitiesEffect(bool shown) {
    events_->showNewServerActivitiesEffect(shown);
}

void MainGameUILayer::showVipBenefitEffect(bool shown) {
    events_->showVipBenefitEffect(shown);
}

void MainGameUILayer::removeOnlineAwardBtn() {
    blinking_->remove(HudTag::OnlineAward);
}

std::optional<Vec2> MainGameUILayer::getFuncBtnPos(IconPlace place, int functionId) const {
    return functions_->getFuncBtnPos(place, functionId);
}

bool MainGameUILayer::isMenuOpen() const {
    return functions_->menu().isOpen();
}

engine::Node* MainGameUILayer::openEMail() {
    // The mail dot goes out as soon as the screen is asked for, whether or not the player then
    // reads anything.
    dots_->showEmailEffect(false);
    return open(screen::kMail);
}

// ---- Pop-ups.

void MainGameUILayer::openFuncOpenUILayer(const COpenFuncStruct& entry) {
    // The hold is posted before the guide is queued, so that the guide waits until the window is
    // done.
    holdPopUps();
    if (entry.functionId == func::kReinforce) queueGuide(kReinforceGuide);
    // Only an entry of the kind Function gains a button here. For the other kinds this method just
    // opens the window.
    if (entry.kind == PopupKind::Function) functions_->addOpenFuncButton(entry.functionId, false);
    open(screen::kFunctionPopUp, entry);
}

void MainGameUILayer::openShowEquipmentUILayer(int goodsId, int bagGrid) {
    // The grid is stored with the player as well as passed to the window, so it can still be read
    // once the window's arguments are gone.
    player().newEquipmentGrid = bagGrid;
    holdPopUps();
    open(screen::kGoodsPopUp, {goodsId, bagGrid, PopupKind::Equipment});
}

void MainGameUILayer::openShowGiftBagUILayer(int goodsId, int bagGrid) {
    holdPopUps();
    open(screen::kGoodsPopUp, {goodsId, bagGrid, PopupKind::GiftBag});
}

void MainGameUILayer::openShowPetCardUILayer(int goodsId, int bagGrid) {
    holdPopUps();
    open(screen::kGoodsPopUp, {goodsId, bagGrid, PopupKind::PetCard});
    queueGuide(kPetGuide);
}

void MainGameUILayer::openCampChoice() {
    functions_->openCampChoice();
}

void MainGameUILayer::openMoreStrongUILayer() {
    holdPopUps();
    open(screen::kGetStrongerPopUp);
}

void MainGameUILayer::openSystemNoticeUILayer() {
    CPopWinList& popUps = *CPopWinList::getInstance();
    globals().closeAllSys();
    holdPopUps();
    // Cleared before the window opens, so that this notice no longer counts as waiting while the
    // player reads it.
    popUps.noticePending = false;
    open(screen::kSystemNotice, {popUps.noticeText});
}

void MainGameUILayer::createOnlineAwardBtn() {
    blinking_->add(HudTag::OnlineAward, "13401041", this);
}

void MainGameUILayer::openOnLineAwardUILayer() {
    CPopWinList& popUps = *CPopWinList::getInstance();
    // The button goes before the window opens, so it cannot be pressed again for the same award.
    // The count and the flag for the window are read from CPopWinList, not passed in by the
    // caller.
    removeOnlineAwardBtn();
    popUps.onlineAwardShown = true;
    holdPopUps();
    globals().closeAllTips();
    open(screen::kOnlineAwardPopUp, {popUps.onlineAwardCount, popUps.onlineAwardFlag});
}

// ---- Presses.

void MainGameUILayer::onButtondown(Node* button) {
    // The button's tag is read as a HudTag and alone decides what happens. The blinking buttons
    // report here because they were added with this layer as their target. A tag without a case
    // does nothing.
    switch (button->tagAs<HudTag>()) {
        case HudTag::BuyStamina: showBuyThew(); break;
        case HudTag::FightPower: openActivtyScheduleLayer(ScheduleArgs::kDailyGuide); break;
        case HudTag::Vip: openVIPViewerUILayer(); break;
        case HudTag::OnlineAward: openOnLineAwardUILayer(); break;
        case HudTag::Invitation:
            invitation_.showPrompt();
            blinking_->remove(HudTag::Invitation);
            break;
        default: break;
    }
}

// The function id is the tag of the pressed item, and neither the sender nor the arm makes a
// difference. The newcomer guide is moved on before the screen opens, and also for an id without a
// case, such as kCamp, which opens nothing here.
void MainGameUILayer::popupCallBack(Node*, int functionId, popupType) {
    globals().pushOnNewComerGuide(kGuideAdvance);
    switch (functionId) {
        case func::kReinforce: openReinforceUI(); break;
        case func::kGoldRune: openGoldRune(); break;
        case func::kFriends: showFriendsSys(); break;
        case func::kGuild: showFactionSys(); break;
        case func::kSpirits: openSpiritLoader(); break;
        case func::kActivities: openActivity(); break;
        case func::kAttributes: openPlayerAttUILayer(); break;
        case func::kBag: openPlayBagUI(BagArgs::kItems); break;
        case func::kAwards: openDailyAward(); break;
        case func::kTasks: openTaskList(); break;
        case func::kSkills: openSkillUILayer(); break;
        case func::kRankings: openRankingList(); break;
        case func::kReputation: openXianZhi(); break;
        case func::kMail: openEMail(); break;
        case func::kWarPets: openWarPetUILayer(); break;
        case func::kSystem: openSystemSetting(); break;
        case func::kSchedule: openActivtyScheduleLayer(ScheduleArgs::kDuties); break;
        default: break;
    }
}

// The menu's left arm and the chat share the bottom edge.
void MainGameUILayer::onPopupMenuDown(MainButtonDownType type) {
    globals().pushOnNewComerGuide(kGuideAdvance);
    const bool opened = type == MainButtonDownType::Opened;
    // Both chat screens are looked up at each move instead of being kept as pointers, so one that
    // is absent is left out while the other still moves. Opening the menu folds the strip up,
    // closing it lets the strip out again.
    auto* strip = findScreen<ChatStrip>(screen::kChatStrip, this);
    auto* hub = findScreen<ChatHub>(screen::kChatHub, this);
    if (strip) opened ? strip->ruckUp() : strip->openOut();
    if (hub) hub->popToChangeBtn(!opened);
    if (!strip || !hub) logInfo("The HUD has no chat to move aside");
}

// ---- Notifications.

void MainGameUILayer::notifyCenterCallBack(const NotifyData* event) {
    if (!check(event, "a HUD event without its data")) return;
    switch (event->type<CityHudEvent>()) {
        // The event's type decides how its data is read. The pointer is passed on unchecked, since
        // StaminaPurchase tests it for null itself.
        case CityHudEvent::StaminaOffer: stamina_.onOffer(event->as<ThewInfo>()); break;
        case CityHudEvent::StaminaBought: stamina_.onBought(event->as<ThewInfo>()); break;
        case CityHudEvent::OpenNpcTalk: openNPCTalkLayer(); break;
        // These are named although they need no work here, so that the default branch reports only
        // events that nobody listed.
        case CityHudEvent::GiftBagOpened:
        case CityHudEvent::OfflineSweep:
        case CityHudEvent::PetExchanged: break;  // CityNews tells these
        default: failCheck("an unknown HUD event");
    }
}

// The team screens hear the other team events.
void MainGameUILayer::onPVEnotify(const NotifyData* event) {
    if (!event) return;
    // The type is tested before the data is read, because each team event carries a different
    // record. For any other event both pointers are null and nothing happens.
    if (const auto* invitation = event->is(TeamEvent::Invited) ? event->as<PVEinvitation>() : nullptr)
        onInvited(*invitation);
    if (const auto* rooms = event->is(TeamEvent::InstanceChosen) ? event->as<PVE_AllTeamInfo>() : nullptr)
        invitation_.onRoomsListed(*rooms);
}

void MainGameUILayer::onPlayerChanged(const PlayerChange* change) {
    // The wallet and an open war-pet screen are refreshed at every call, even when the change has
    // no data or there is no main hero. The return below guards only what needs the role.
    wallet_->refresh();
    if (auto* pets = findScreen<WarPetScreen>(screen::kWarPets, this)) pets->refreshYBAndCoin();

    const CPersonalInfo& me = player();
    const CRoleInfo* role = me.mainHero();
    if (!change || !role) return;
    // There may be no figure on the map. The level banner is shown all the same, and only the
    // animation and the name line are left out.
    Player* hero = entities().getMe();
    switch (*change) {
        case PlayerChange::Level:
            if (hero) hero->playLevelUpAnimation();
            showBanner(levelUpBanner(role->level), HudTag::LevelUpBanner);
            break;
        case PlayerChange::FightPower:
            // Going from 500 to 650 shows the banner, and 500 to 500 does not. A negative value on
            // either side, as in -1 to 500, also shows nothing, so no difference is shown from a
            // value that is not a real power.
            if (me.fightPower == me.previousFightPower || me.fightPower < 0 || me.previousFightPower < 0) break;
            showBanner(fightPowerBanner(me.previousFightPower, me.fightPower), HudTag::FightPowerBanner);
            break;
        case PlayerChange::VipLevel:
            if (hero) hero->setNameInfo(role->name, me.titleId, role->level, true);
            break;
        case PlayerChange::None: break;
    }
}

bool MainGameUILayer::showsBanner() const {
    // This relies on the tags that showBanner gives: a banner counts as shown for as long as its
    // node is a child of the HUD.
    return childByTag(HudTag::LevelUpBanner) || childByTag(HudTag::FightPowerBanner);
}

void MainGameUILayer::showBanner(const engine::Ref<Node>& banner, HudTag tag) {
    // Removes the banner of the same tag first, so a second level-up replaces the first instead of
    // covering it. A level banner and a fight-power banner have different tags and can stand
    // together.
    removeChildByTag(tag);
    addChild(banner, ladder::onHost::kBanner, tag);
}

void MainGameUILayer::onInvited(const PVEinvitation& invitation) {
    // Stored before its button appears, so it is in place whenever the press comes. A later
    // invitation overwrites this one, so just the latest is kept.
    CurPveInstInfo::getInstance()->invitation = invitation;
    blinking_->add(HudTag::Invitation, "13401040", this);
}

void MainGameUILayer::onConnectionLost() {
    globals().closeAllSys();
    globals().closeLeftWingDlg();
    // The HUD asks one thing at a time, and an older question would stand over this one and answer for it.
    for (const auto& child : std::vector(children())) {
        // The loop walks a copy of the child list, because removeFromParent changes the original,
        // which would upset an iteration over it.
        if (dynamic_cast<DialogWidget*>(child.get())) child->removeFromParent();
    }
    confirm(text("TIP_CONNECTION_LOST"), [] {
        // The city layer is looked up when the player answers, not when the question opens, as it
        // may have gone by then. In that case the answer does nothing.
        if (BaseGameLayer* city = globals().getCurrentBaseGameLayer()) city->logInAgain();
    })->setZ(kLostConnectionZ);
}

}  // namespace oblin
