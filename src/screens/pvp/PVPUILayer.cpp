/*
 * Runs the duel lobby as a view over rules_, the PvpLobby that holds the state: handlers and
 * timers change rules_ first, and showRules then carries the result to buttons, captions and
 * countdown. init asks for the player's figures and waits; a good answer opens the lobby, while a
 * refusal or a timeout leads back to the city after kCloseDelay. Starting a search sets two timers
 * going, one for the countdown and one for the changing silhouettes. A found match replaces them
 * with the count before the fight, which ends in the request to switch. A refused switch or a line
 * lost during search or match brings back the idle lobby.
 */
#include "screens/pvp/PVPUILayer.h"

#include <fmt/core.h>

#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "model/city/CPlayersInfo.h"
#include "model/goods/GoodsNames.h"
#include "model/player/CPersonalInfo.h"
#include "model/pvp/OnlinePvp.h"
#include "net/commands/PvpCommands.h"
#include "screens/common/LobbyLogin.h"
#include "ui/Layout.h"
#include "ui/WaittingLayer.h"

namespace oblin {
namespace {

constexpr int kWaitingZ = 2;
constexpr float kCloseDelay = 3;
// The constant is in milliseconds, while the scheduler takes seconds.
constexpr float kInfoPatience = Helper::WAITING_TEN_S / 1000.0f;
constexpr float kSketchPeriod = 0.15f;
constexpr std::string_view kUnknown = "???";
constexpr TextStyle kValue = rounded(16);
constexpr TextStyle kCaption = rounded(16, {253, 244, 187});
constexpr Vec2 kOpponentAt{671, 216};
constexpr Vec2 kVersusAt{491, 185};
constexpr Vec2 kStartAt{491, 79};
constexpr float kCountdownRise = 40;
constexpr float kFigureWidth = 176;
// From the end of its caption to the plate's right edge.
constexpr float kOpponentNameWidth = 110;
// The silhouettes of the three classes, which are also their portraits.
constexpr std::string_view kPortraits[] = {"901601", "901602", "901603"};
// Indexed by occupation like kPortraits, but the numbers do not ascend: occupation 1 has 901506
// and 2 has 901505.
constexpr std::string_view kHeads[] = {"901504", "901506", "901505"};

// Code 0 needs no entry, because get_online_pvp_info sorts out success before it looks for a tip.
constexpr ResultTip kInfoTips[] = {{52, "PVP_TIP_START_NEED_TO_WAIT"},
                                   {53, "PVP_TIP_START_FAIL"},
                                   {54, "PVP_TIP_INVALID"},
                                   {kAnyOtherCode, "REQUEST_DOWN"}};
constexpr ResultTip kBuyTips[] = {{0, "PVP_TIP_BUY_SUCCES"},
                                  {27, "XIANZHI_NOT_ENOUGH_YB"},
                                  {39, "MAX_COUNT"},
                                  {kAnyOtherCode, "FACTION_ERROR_MGR_APPLICANT"}};
// The fight HUD's, for the same refusal.
constexpr ResultTip kSwitchTips[] = {{17, "BACK_CITY_SWITCH_CJ_FAIL"}, {kAnyOtherCode, "BACK_CITY_UNKNOW_ERROR"}};

// The first match wins, so kAnyOtherCode must be the last entry of a table; anything behind it
// would not be reached. With kInfoTips, 53 gives PVP_TIP_START_FAIL and an unlisted code falls
// through to REQUEST_DOWN. The empty key is returned only for a table without that last entry.
std::string_view refusalKey(int code, std::span<const ResultTip> tips) {
    for (const ResultTip& tip : tips) {
        if (tip.code == code || tip.code == kAnyOtherCode) return tip.textKey;
    }
    return {};
}

// index must lie within kPortraits, 0 to 2. An occupation has to pass isOccupation before it is
// used here.
std::string portraitOf(int index) {
    return Helper::getPngPath("20000/lead_icon/", kPortraits[index]);
}

bool isOccupation(int occupation) {
    return occupation >= 0 && occupation < std::ssize(kPortraits);
}

Arena_OnlinePvpInfo& store() {
    return *Arena_OnlinePvpInfo::getInstance();
}

}  // namespace

// The seconds are not padded: 65 is shown as 1 and 5 with their units.
std::string PVPUILayer::computeTimeBySecs(int seconds) {
    return fmt::format("{}{}{}{}", seconds / 60, text("MINUTE"), seconds % 60, text("SECS"));
}

bool PVPUILayer::init() {
    // Alone in a scene of its own, outside the city.
    globals().inCity = false;
    setSceneScreen(true);
    setSize(Helper::visibleSize());
    place(picture("20000/901503.jpg")).anchor(kLeftBottom);
    place(nineSlice("9905025", {800, 45}), {400, 458});
    place(picture("9805076"), {401, 462});
    buildLeftPanel();
    buildOwnSide();
    buildOpponentSide();
    return_ = place(button(kBackButton), {760, 462}, Tag::Return);
    onPressed(return_, &PVPUILayer::return_view);
    onPressed(buy_, &PVPUILayer::select_buy_button);
    onPressed(start_, &PVPUILayer::startOrCancel);
    login_ = place(LobbyLogin::create());

    // The observers stand before the request goes out at the end of init, so no answer can arrive
    // ahead of them.
    observe(kPvpInfoAnswered, &PVPUILayer::get_online_pvp_info);
    observe(kPvpFightBought, &PVPUILayer::buy_online_pvp_count);
    observe(kPvpMatchFound, &PVPUILayer::handle_online_pvp_match);
    observe(kMapSwitchAnswered, &PVPUILayer::onSwitchRefused);
    observe(kConnectionLost, &PVPUILayer::onLineLost);
    PvpCommands::setPushOnlinePvp();

    // A line lost before the lobby stood may never be heard of here, and then no answer comes: the wait gives up.
    showWaiting(text("REQUEST_TEXT"));
    scheduleOnce(&PVPUILayer::infoTimedOut, kInfoPatience);
    PvpCommands::postGetOnlinePvpInfo();
    return true;
}

void PVPUILayer::buildLeftPanel() {
    engine::Node* panel = place(picture("11501004"), {10, 54}).anchor(kLeftBottom);
    const CRoleInfo* hero = player().mainHero();
    // Without a main hero the name stays empty, the level reads 0 and the head is that of
    // occupation 0; buildOwnSide then leaves the figure out.
    const int occupation = hero ? hero->occupation : 0;
    engine::Node* plate = place(panel, picture("11501002"), {95, 361});
    engine::Label* name = place(plate, label("", kValue), middleOf(plate));
    setShrunkPlayerText(*name, hero ? hero->name : "", kValue, plate->width() - 8);
    place(panel, nineSlice("11501003", {136, 105}), {95, 284});
    if (isOccupation(occupation)) place(panel, picture(kHeads[occupation]), {95, 284});
    place(panel, label(fmt::format("{}{}", text("PLAYER_LOVEL"), hero ? hero->level : 0), kCaption), {95, 206});

    // The value starts 4 behind the end of its caption, whose width depends on the text table, so
    // captions of any length keep their distance.
    const auto line = [&](std::string_view key, float y) {
        engine::Node* caption = place(panel, label(text(key), kCaption), {14, y}).anchor(kLeftMiddle);
        return place(panel, label("?", kValue), {18 + caption->width(), y}).anchor(kLeftMiddle).get();
    };
    victories_ = line("VICTORY_COUNT", 180);
    honour_ = line("ONW_HONOUR", 154);
    fightsLeft_ = line("SURPLUS_COUNT", 127);
    buy_ = place(panel, button({"9905002", "9905003"}, "9805001"), {130, 127}, Tag::Buy);
}

void PVPUILayer::buildOwnSide() {
    engine::Node* plate = place(picture("11501001"), {340, 398});
    place(plate, label(fmt::format("{}{}", text("BATTLE_VALUE"), player().fightPower), kCaption), middleOf(plate));
    const CRoleInfo* hero = player().mainHero();
    // The same picture as the portraits, narrowed so that it keeps clear of the versus mark.
    if (hero && isOccupation(hero->occupation))
        place(picture(Helper::getPngPath("20000/lead_icon/", common_utils::getPersonRes(hero->occupation))), {350, 216})
            .fit(kFigureWidth);

    versus_ = place(picture("901502"), kVersusAt);
    count_ = place(label("", bold(30, {255, 230, 80}).outlined()), kVersusAt).z(1);
    start_ = place(button({"9905019", "9905020"}), kStartAt, Tag::Start);
    // Both captions lie on the same button, and showRules lets one of them be seen at a time.
    startCaption_ = place(picture("9805077"), kStartAt, Tag::StartCaption).z(1);
    cancelCaption_ = place(picture("9805477"), kStartAt, Tag::MatchingCaption).z(1).hidden();
    countdown_ =
        place(label(computeTimeBySecs(rules_.timeLeft()), kValue), kStartAt + Vec2{0, kCountdownRise}).hidden();
}

void PVPUILayer::buildOpponentSide() {
    engine::Node* plate = place(picture("11501001"), {634, 398});
    // y is given in the lobby's coordinates and converted to the plate's, taking the plate's
    // position as its middle: for the plate at 398, y 418 becomes 20 above half its height.
    const auto line = [&](std::string_view key, float y) {
        // Clear of the plate's pointed ends.
        const Vec2 inPlate{24, y - plate->y() + plate->height() / 2};
        engine::Node* caption = place(plate, label(text(key), kCaption), inPlate).anchor(kLeftMiddle);
        return place(plate, label(kUnknown, kValue), inPlate + Vec2{caption->width() + 4, 0}).anchor(kLeftMiddle).get();
    };
    opponentName_ = line("USER_NAME_TEXT", 418);
    opponentLevel_ = line("USER_LEVEL", 399);
    opponentPower_ = line("BATTLE_VALUE", 380);
    opponent_ = place(picture(portraitOf(0)), kOpponentAt).fit(kFigureWidth);
}

void PVPUILayer::onOpened() {
    setTouchEnabled(true);
    // These globals outlive the screen, so what an earlier duel left in them is cleared at each
    // opening.
    globals().pvpPeerReady = false;
    globals().pvpMatchResult = PvpMatchResult::None;
}

void PVPUILayer::showWaiting(std::string_view words) {
    // The previous layer goes first, or two would lie on top of each other. waiting_ is a weak
    // reference, since the layer belongs to the node tree and may be gone by the next use.
    if (waiting_) waiting_->hide();
    const auto layer = WaittingLayer::create(words);
    addChild(layer, kWaitingZ);
    waiting_ = layer;
    Helper::showTip(words);
}

// Has to follow each change of state in rules_; until then the widgets still show, and allow, what
// the previous state did.
void PVPUILayer::showRules() {
    buy_->setEnable(rules_.buyEnabled());
    return_->setEnable(rules_.returnEnabled());
    start_->setEnable(rules_.startEnabled());
    // One button both starts and cancels. Its tag follows the state, but startOrCancel asks rules_
    // again and does not rely on the tag.
    start_->setTag(rules_.startCancels() ? Tag::Cancel : Tag::Start);
    startCaption_->setVisible(!rules_.startCancels());
    cancelCaption_->setVisible(rules_.startCancels());
    countdown_->setVisible(rules_.countdownShown());
}

void PVPUILayer::updateView(const Arena_OnlinePvpInfo& info) {
    victories_->setText(IntToString(info.victories));
    honour_->setText(IntToString(info.honour));
    fightsLeft_->setText(IntToString(info.fightsLeft));
}

// ---- Answers.

void PVPUILayer::get_online_pvp_info(const NetworkState* state) {
    // Only the answer awaited since init counts; once the lobby has left Loading, another one
    // changes nothing.
    if (rules_.state() != PvpLobby::State::Loading) return;
    unschedule(&PVPUILayer::infoTimedOut);
    if (waiting_) waiting_->hide();
    // A missing state is treated like an unlisted error code.
    const int code = state ? state->code : kAnyOtherCode;
    if (code != 0) return refuse(text(refusalKey(code, kInfoTips)));
    rules_.answered(store().fightsLeft);
    updateView(store());
    showRules();
    // Having no fights left is not a refusal: the lobby stays open, and a tip tells the player.
    if (rules_.fightsLeft() < 1) showTipOf("PVP_NO_FIGHT_COUNT");
}

void PVPUILayer::infoTimedOut() {
    if (waiting_) waiting_->hide();
    refuse(text("TIP_ERROR_SERVER_TIMEOUT"));
}

// The words stand over the lobby until it closes.
void PVPUILayer::refuse(std::string_view words) {
    // The state changes before showRules, so the buttons already match the refusal during the 3
    // seconds in which the words can be read.
    rules_.refused();
    showRules();
    showWaiting(words);
    scheduleOnce(&PVPUILayer::closeForm, kCloseDelay);
}

void PVPUILayer::buy_online_pvp_count(const NetworkState* state) {
    if (!finishRequest(state, kBuyTips)) return;
    // The bought fight is counted in rules_, and the label is written from there, not from the
    // store.
    rules_.bought();
    fightsLeft_->setText(IntToString(rules_.fightsLeft()));
    showRules();
}

void PVPUILayer::handle_online_pvp_match() {
    rules_.matchFound();
    // Both timers of the search end here. If refreshSketch went on, it would replace the rival's
    // portrait with a silhouette within 0.15 seconds.
    unschedule(&PVPUILayer::refreshSketch);
    unschedule(&PVPUILayer::updateTime);
    const auto& opponents = store().opponents;
    // If the list is empty, the name, level and power keep their unknown marks and the count
    // before the fight starts all the same.
    if (!opponents.empty()) {
        const DynamicEntityInfo& rival = opponents.front().entity;
        setShrunkPlayerText(*opponentName_, rival.name, kValue, kOpponentNameWidth);
        opponentLevel_->setText(IntToString(rival.level));
        opponentPower_->setText(IntToString(rival.fightPower));
        if (isOccupation(rival.occupation)) opponent_->setFrame(pictureFrame(portraitOf(rival.occupation)));
    }
    // count_ is drawn at the very place of the versus mark, so the mark has to make way.
    versus_->setVisible(false);
    showRules();
    schedule(&PVPUILayer::reciprocalTime, 1);
}

// Only while it waits for its switch: any other refusal belongs to nobody here.
void PVPUILayer::onSwitchRefused(const NetworkState* answer) {
    // A null answer is taken as a refusal and gets the tip for unlisted codes.
    if (rules_.state() != PvpLobby::State::Switching || (answer && answer->ok())) return;
    showResultTip(answer ? answer->code : kAnyOtherCode, kSwitchTips);
    showIdleAgain();
}

// The server has taken him out of the queue and out of his match. The lobby's question for a new login is all that
// is left to answer: nothing under it waits, counts or closes any more.
void PVPUILayer::onLineLost() {
    unschedule(&PVPUILayer::infoTimedOut);
    unschedule(&PVPUILayer::closeForm);
    if (waiting_) waiting_->hide();
    // In the remaining states there is no search or match to undo, so the lobby is left as it is.
    if (rules_.state() == PvpLobby::State::Matching || rules_.state() == PvpLobby::State::Matched ||
        rules_.state() == PvpLobby::State::Switching)
        showIdleAgain();
}

void PVPUILayer::showIdleAgain() {
    // The callers come from the search as well as from the count, so all three timers are stopped
    // without asking which of them runs.
    for (const auto timer : {&PVPUILayer::updateTime, &PVPUILayer::refreshSketch, &PVPUILayer::reciprocalTime})
        unschedule(timer);
    // Must come before timeLeft and showRules below, which read the state it sets.
    rules_.idleAgain();
    versus_->setVisible(true);
    count_->setText("");
    countdown_->setText(computeTimeBySecs(rules_.timeLeft()));
    showOpponent(false);
    showRules();
}

void PVPUILayer::showOpponent(bool known) {
    for (engine::Label* shown : {opponentName_, opponentLevel_, opponentPower_}) shown->setText(kUnknown);
    if (!known) showSilhouette(0);
}

// ---- Buttons.

void PVPUILayer::onPressed(Button* button, void (PVPUILayer::*handler)()) {
    // Both the test and login_ itself are evaluated at the press, not at the binding, which is why
    // init can bind the buttons before it creates login_.
    button->setOnPress([this, handler] {
        if (!login_->takesTouch()) (this->*handler)();
    });
}

void PVPUILayer::startOrCancel() {
    if (rules_.startCancels())
        canler_maching_select();
    else
        start_maching_select();
}

void PVPUILayer::select_buy_button() {
    // The price depends on how many were bought before: after 2 purchases the row with TIMES 3 is
    // read. A missing row means that the limit is reached.
    const auto row = db().first("select YB from tbl_PVP_Buy_Price_init where TIMES=@T", store().purchases + 1);
    if (!row) return showTipOf("MAX_COUNT");
    // The 0 is the kind that onWarningOpation tests before it sends the purchase.
    confirmSpending(text("CONSUMER_TIPS_PVP_BUY_TIMES", row.getInt("YB")), 0);
}

void PVPUILayer::onWarningOpation(int kind) {
    if (kind == 0) waitThenSend([] { PvpCommands::postBuyOnlinePvpCount(); });
}

void PVPUILayer::start_maching_select() {
    // start decides and changes the state in one step. When it returns false, no timer is set and
    // nothing is sent.
    if (!rules_.start()) return showTipOf("PVP_NO_FIGHT_COUNT");
    showRules();
    schedule(&PVPUILayer::updateTime, 1);
    schedule(&PVPUILayer::refreshSketch, kSketchPeriod);
    PvpCommands::postHandleOnlinePvpMatch(PvpMatchStep::StartMatching);
}

void PVPUILayer::canler_maching_select() {
    unschedule(&PVPUILayer::updateTime);
    unschedule(&PVPUILayer::refreshSketch);
    // Back to the full matching time, so that the rest of the abandoned search is not what the
    // next one shows first.
    countdown_->setText(computeTimeBySecs(PvpLobby::kMatchingSeconds));
    rules_.cancel();
    showRules();
    PvpCommands::postHandleOnlinePvpMatch(PvpMatchStep::CancelMatching);
}

void PVPUILayer::return_view() {
    // The counterpart of setPushOnlinePvp in init; closeForm leaves through here too, so both ways
    // out undo it.
    PvpCommands::removePushOnlinePvp();
    globals().fightMode = FightMode::None;
    scenes().showScene(SceneType::MainCity);
}

// ---- Timers.

void PVPUILayer::updateTime() {
    const PvpLobby::Tick tick = rules_.tickMatching();
    countdown_->setText(computeTimeBySecs(tick.shown));
    // Timing out ends like a cancel by hand, with both timers stopped and the server told, but
    // rules_.cancel is not called: showRules shows the state that the tick itself left behind.
    if (!tick.timedOut) return;
    showTipOf("PVP_MATCH_FAIL");
    unschedule(&PVPUILayer::updateTime);
    unschedule(&PVPUILayer::refreshSketch);
    showRules();
    PvpCommands::postHandleOnlinePvpMatch(PvpMatchStep::CancelMatching);
}

void PVPUILayer::refreshSketch() {
    showSilhouette(PvpLobby::nextSilhouette());
}

void PVPUILayer::showSilhouette(int index) {
    opponent_->setFrame(pictureFrame(portraitOf(index)));
}

void PVPUILayer::reciprocalTime() {
    const PvpLobby::Count count = rules_.tickPreFight();
    count_->setText(IntToString(count.shown));
    if (!count.switchNow) return;
    // Stopped before the request, so that the next second does not ask for the switch again.
    unschedule(&PVPUILayer::reciprocalTime);
    PvpCommands::postPVPSwitchCJProtocol();
}

void PVPUILayer::closeForm() {
    unschedule(&PVPUILayer::closeForm);
    return_view();
}

}  // namespace oblin
