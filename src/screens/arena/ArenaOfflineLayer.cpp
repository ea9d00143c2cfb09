/*
 * Runs the arena lobby: init builds three panels, subscribes to the arena's topics and asks for
 * the arena data, and the answers then fill the panels. A challenge passes through challenge,
 * enterFightDeal, a confirmation and strike; a granted answer asks for the map switch, and only
 * the switch's success opens the fight scene. The flag striking_ spans that whole path, so that a
 * second strike or an unrelated map switch is ignored. The chosen rival travels in singletons that
 * outlive this screen. Buttons of the child panels report here too, so their tags share one number
 * space with this layer's own.
 */
#include "screens/arena/ArenaOfflineLayer.h"

#include "base/Format.h"
#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/arena/ArenaEnemyWidgetLayer.h"
#include "screens/arena/ArenaInfoWidgetLayer.h"
#include "screens/arena/ArenaNoticeWidgetLayer.h"
#include "screens/arena/ArenaOfflineLuckyInfo.h"
#include "screens/common/LobbyLogin.h"
#include "screens/common/Screens.h"
#include "ui/CWarningBoxUILayer.h"
#include "ui/Layout.h"
#include "ui/UiTopics.h"
#include "world/entity/EntityManager.h"

namespace oblin {
namespace {

using Tag = ArenaOfflineLayer::Tag;

constexpr int kCoins = 1;
constexpr int kRenown = 4;
constexpr int kTournamentList = 2;
constexpr int kKeptChatMessages = 20;
constexpr int kChatHubZ = 5;
constexpr int kChatStripZ = 4;
// The ranking and the lucky ranks stand over the chat strip, which would cover their lower edge.
constexpr int kOverChatZ = kChatHubZ + 1;
constexpr int kLuckyPanelTag = 174;
constexpr int kSwitchRefused = 17;
constexpr int kSwitchUnknown = 5;
constexpr TextStyle kHeaderStyle = bold(16, kYellow).outlined();

constexpr ResultTip kPurchaseTips[] = {
    {0, "ARENA_OFFLINE_BUY_SUCCESS"},       {1, "ARENA_OFFLINE_BUY_YUANBAO_NOT_ENOUGH"},
    {2, "ARENA_OFFLINE_BUY_NOT_VIP"},       {3, "ARENA_OFFLINE_BUY_AREAN_NOT_OPEN"},
    {4, "ARENA_OFFLINE_BUY_TODAY_MAX_BUY"}, {kAnyOtherCode, "ARENA_OFFLINE_BUY_FAIL"}};
constexpr ResultTip kChallengeTips[] = {{1, "ARENA_OFFLINE_STRIKE_FIGHT_RANK"},
                                        {2, "ARENA_OFFLINE_STRIKE_FIGHT_CD_TIME"},
                                        {3, "ARENA_OFFLINE_STRIKE_FIGHT_USE_COUNT"},
                                        {kAnyOtherCode, "ARENA_OFFLINE_STRIKE_FIGHT_FAIL"}};
constexpr ResultTip kSwitchTips[] = {{kSwitchUnknown, "ARENA_OFFLINE_STRIKE_FAIL"},
                                     {kSwitchRefused, "ARENA_OFFLINE_STRIKE_FAIL"}};

// An id that the awards lack counts as 0, so the header shows a number in any case.
int countOf(const GoodsCounts& awards, int goodsId) {
    const auto found = awards.find(goodsId);
    return found == awards.end() ? 0 : found->second;
}

// Called on the way back to the city, not from onExit, because going to the fight also exits this
// screen and must leave the chosen rival in place.
void forgetRival() {
    ArenaOfflineInfo::releaseInstance();
    Singleton<ArenaEnemyRetInfo>::releaseInstance();
}

}  // namespace

// The panels exist before the topics are observed, since the handlers use them unchecked, and the
// topics are observed before the request goes out, so its answer finds a listener.
bool ArenaOfflineLayer::init() {
    if (!ScreenLayer::init()) return false;
    place(picture("20000/901503.jpg"), {400, 240}).z(-1);
    own_ = place(ArenaInfoWidgetLayer::createAreWidgetUI(this), {10, 38});
    notices_ = place(ArenaNoticeWidgetLayer::createAreNoticeWidgetUI(), {206, 72});
    rivals_ = place(ArenaEnemyWidgetLayer::createAreEnemyWidgetUI(this), {209, 170});
    if (!own_ || !notices_ || !rivals_) return false;
    buildHeader();

    // The strip is opened with the hub as its argument, so the hub comes first and without it
    // there is no strip.
    if (engine::Node* hub = openScreenOn(this, screen::kChatHub, {kKeptChatMessages, SceneType::OfflineArenaLobby})) {
        hub->setZ(kChatHubZ);
        if (engine::Node* strip = openScreenOn(this, screen::kChatStrip, {hub})) strip->setZ(kChatStripZ);
    }

    observe(kArenaEvent, &ArenaOfflineLayer::notifyCenterCallBack);
    observe(kArenaMapSwitched, &ArenaOfflineLayer::onSwitchOfflineCJCompleted);
    observe(kPanelCloseButtonPressed, &ArenaOfflineLayer::resumeArenaOffline);
    // A challenge that waited for its answer will hear none.
    observe(kConnectionLost, [this] { striking_ = false; });
    login_ = place(LobbyLogin::create());
    // Taken down again by notifyCenterCallBack when an arena event arrives.
    Helper::showWaittingOnLayer(this);
    network().postArenaInfo();
    return true;
}

void ArenaOfflineLayer::buildHeader() {
    place(picture("11501011"), {499, 445});
    place(picture("11501007"), {105, 450});
    place(picture("11501008"), {252, 445});
    place(picture("11501008"), {744, 445}).flipped();
    place(picture("9805086"), {321, 445});
    place(label("", kHeaderStyle), {358, 445}, Tag::Rank).anchor(kLeftMiddle);
    place(picture("9805087"), {503, 445});
    place(label("", bold(15, kWhite).outlined()), {525, 445}, Tag::Award).anchor(kLeftMiddle);
    place(picture("11501012"), {499, 207});
    place(label("0", kHeaderStyle), {690, 190}, Tag::ChallengesLeft).anchor(kLeftMiddle);
    place(button(kDialogButton, "9805220"), {752, 23}, Tag::Return);
}

void ArenaOfflineLayer::onEnter() {
    ScreenLayer::onEnter();
    setTouchEnabled(true);
}

void ArenaOfflineLayer::onExit() {
    entities().removeAllEntitys();
    ScreenLayer::onExit();
}

void ArenaOfflineLayer::setLabel(Tag tag, const std::string& words) {
    if (auto* shown = childByTag<engine::Label>(tag)) shown->setText(words);
}

// ---- The arena's answers.

void ArenaOfflineLayer::notifyCenterCallBack(const NotifyData* event) {
    // Any event that is not null ends the waiting sign below, even one of another type or without
    // its data; otherwise the sign could stay over the screen.
    if (!event) return;
    switch (event->type<ArenaEvent>()) {
        case ArenaEvent::Info:
            if (const auto* info = event->as<ArenaGetInfo>()) showArenaInfo(*info);
            break;
        case ArenaEvent::ChallengeBought:
            if (const auto* purchase = event->as<ArenaChallengePurchase>()) onChallengeBought(*purchase);
            break;
        case ArenaEvent::ChallengeAnswered:
            if (const auto* answer = event->as<ArenaEnemyRetInfo>()) onChallengeAnswered(*answer);
            break;
        default: break;
    }
    Helper::hideWaittingOnLayer(this);
}

// After a failed answer the former values stand. If it was the first one, challengesLeft_ is still
// 0 and challenge refuses to start.
void ArenaOfflineLayer::showArenaInfo(const ArenaGetInfo& info) {
    if (info.result != 0) return showTipOf("ARENA_OFFLINE_STRIKE_GET_DATA_ERROR");
    price_ = info.challengePrice;
    challengesLeft_ = info.challengesLeft;
    setLabel(Tag::Rank, std::to_string(info.rank));
    setLabel(Tag::Award, text("ARENA_OFFLINE_AWARD_CIONS") + "\t" + std::to_string(countOf(info.awards, kCoins)) +
                             text("ARENA_OFFLINE_AWARD_PRESTIGE") + std::to_string(countOf(info.awards, kRenown)));
    setLabel(Tag::ChallengesLeft, std::to_string(challengesLeft_));
    own_->UpdateUiInfo(info);
    notices_->UpdateUiInfo(info);
    rivals_->UpdateUiInfo(info);
}

void ArenaOfflineLayer::onChallengeBought(const ArenaChallengePurchase& purchase) {
    stopWaiting();
    // Only a granted purchase changes the counts; any result the arena does not know is a failure.
    if (purchase.result == 0) {
        price_ = purchase.nextPrice;
        challengesLeft_ = purchase.challengesLeft;
        setLabel(Tag::ChallengesLeft, std::to_string(challengesLeft_));
    }
    showResultTip(purchase.result, kPurchaseTips);
}

// The answer is copied into the singleton even when it is a refusal, and before the result is
// looked at.
void ArenaOfflineLayer::onChallengeAnswered(const ArenaEnemyRetInfo& answer) {
    stopWaiting();
    *Singleton<ArenaEnemyRetInfo>::getInstance() = answer;
    if (answer.result != 0) {
        striking_ = false;
        showResultTip(answer.result, kChallengeTips);
        return;
    }
    // Granted, even after the wait for it was given up: the switch that follows is this challenge's.
    striking_ = true;
    // Joins the card that enterFightDeal stored in the same singleton, so rival and life are kept
    // together.
    ArenaOfflineInfo::getInstance()->rivalLife = answer.entity.life;
    globals().inCity = false;
    globals().fightMode = FightMode::OfflineArena;
    // The request keeps the city as the way back and takes the arena's map as the current one.
    network().postOfflineSwitchCJProtocol();
}

// A map switch counts only while a challenge is under way. On success striking_ stays set, which
// blocks another strike until the scene has changed.
void ArenaOfflineLayer::onSwitchOfflineCJCompleted(const NetworkState* state) {
    if (!state || !striking_) return;
    if (state->ok()) return scenes().showScene(SceneType::OfflineArenaFight);
    // The ids went back with the refusal; the player may leave or challenge again.
    striking_ = false;
    showResultTip(state->code, kSwitchTips);
}

// ---- Touches.

void ArenaOfflineLayer::onButtondown(engine::Node* button) {
    // While the login layer claims the touch, no button of the lobby acts.
    if (login_->takesTouch()) return;
    // One number tells all buttons apart: 1 ranking, 2 lucky ranks, 3 buy, 4 to 8 the rivals'
    // heads, 33 return. A new button on any of the panels needs a tag outside these.
    const int tag = button->tag();
    if (const int card = ArenaEnemyWidgetLayer::cardOfTag(tag); card >= 0) return challenge(card);
    switch (tag) {
        case static_cast<int>(Tag::Return): return leave();
        case static_cast<int>(ArenaInfoWidgetLayer::Tag::Ranking): {
            // Touches below are switched off before the ranking opens and back on at once if it
            // fails to. Otherwise resumeArenaOffline restores them when the panel reports its
            // closing.
            setTouchEnabledBelow(this, false);
            engine::Node* rankings = openScreenOn(this, screen::kRankings, {.list = kTournamentList, .contact = false});
            if (!rankings) return setTouchEnabledBelow(this, true);
            rankings->setZ(kOverChatZ);
            return;
        }
        case static_cast<int>(ArenaInfoWidgetLayer::Tag::Lucky):
            return openOver(ArenaOfflineLuckyInfo::create(), kLuckyPanelTag);
        case static_cast<int>(ArenaEnemyWidgetLayer::Tag::Buy):
            // When the warning is shown, the purchase waits for onWarningOpation; when it is not,
            // it is sent right away.
            if (!showBuyTimesWarning()) buyChallenge();
            return;
        default: return;
    }
}

// A missing panel returns before touches are switched off, because nothing would then post the
// closing that switches them on again. The panel keeps the position it chose for itself.
void ArenaOfflineLayer::openOver(const engine::Ref<engine::Node>& panel, engine::Tag tag) {
    if (!panel) return;
    setTouchEnabledBelow(this, false);
    place(panel, panel->position(), tag).z(kOverChatZ);
}

void ArenaOfflineLayer::resumeArenaOffline() {
    setTouchEnabledBelow(this, true);
}

void ArenaOfflineLayer::challenge(int index) {
    const ArenaStrikeInfo* card = rivals_->card(index);
    if (!card) return;
    if (challengesLeft_ <= 0) return showTipOf("ARENA_OFFLINE_STRIKE_NO_COUNT");
    enterFightDeal(*card);
}

// The card is stored before the question is asked, and strike reads it from there. A new arena
// answer may rebuild the rivals' cards while the box is open, yet the confirmed rival is still the
// one sent.
void ArenaOfflineLayer::enterFightDeal(const ArenaStrikeInfo& card) {
    if (card.rivalId == card.playerId) return showTipOf("ARENA_OFFLINE_STRIKE_CANNOT_FIGHT_YOURSELF");
    ArenaOfflineInfo::getInstance()->card = card;
    confirm(text("ARENA_OFFLINE_STRIKE_BEGIN_FIGHT_TIP"), &ArenaOfflineLayer::strike);
}

// The flag is set before the request and cleared by the callback if the wait is given up, so the
// player can try again.
void ArenaOfflineLayer::strike() {
    if (striking_) return;
    striking_ = true;
    const ArenaStrikeInfo& card = ArenaOfflineInfo::getInstance()->card;
    waitForServer({this, [this] { striking_ = false; }});
    network().postArenaStrike(card.playerId, card.playerRank, card.rivalId, card.rivalRank);
}

// A price of 0, as before the first arena data, or a warning the player has ticked away gives
// false.
bool ArenaOfflineLayer::showBuyTimesWarning() {
    if (price_ <= 0 || !CWarningInfo::getInstance()->isShowConsumerWarning(kScreenTag, kBuyChallenge)) return false;
    const auto box =
        CWarningBoxUILayer::create(formatText(text("CONSUMER_TIPS_OFF_LINE_PVP_BUY_TIMES"), price_), kBuyChallenge);
    if (!box) return false;
    addChild(box);
    box->autoPosition();
    return true;
}

void ArenaOfflineLayer::onWarningOpation(int kind) {
    if (kind == kBuyChallenge) buyChallenge();
}

// Counts and price stay as they are here; onChallengeBought updates them once the purchase is
// granted.
void ArenaOfflineLayer::buyChallenge() {
    waitThenSend([] { network().postAddCompeteCount(); });
}

void ArenaOfflineLayer::leave() {
    // Disabled first, so a second press cannot ask for the scene change again.
    if (auto* back = childByTag<Button>(Tag::Return)) back->setEnable(false);
    forgetRival();
    scenes().showScene(SceneType::MainCity);
}

}  // namespace oblin
