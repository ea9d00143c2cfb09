/*
 * Runs the HUD from two sources: the shared CurFacFightingInfo record, read when the layer is
 * built, and the guild war events that notifyCenterCallBack receives afterwards. uiSetup picks the
 * clock for the current stage; the gathering clock running out starts the collision countdown, and
 * events bring the fight's clock, the lives and the end. Flags in the record are written here too,
 * since the members manager's rows and a later HUD read them. Both forced departures are scheduled
 * steps that count their own seconds and finish through switchBack.
 */
#include "screens/guildwar/FactionFightingPreparationFightUiLayer.h"

#include "base/Clock.h"
#include "base/Format.h"
#include "core/SceneManager.h"
#include "engine/action/Actions.h"
#include "model/goods/SQLquery.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/guildwar/WarRules.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "screens/battle/FighterPanel.h"
#include "screens/common/LobbyLogin.h"
#include "screens/common/ScreenTable.h"
#include "screens/common/Screens.h"
#include "ui/Layout.h"
#include "ui/widgets/TimerWidget.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin {
namespace {

constexpr std::size_t kKeptChatMessages = 20;
constexpr int kChatHubZ = 5;
constexpr int kChatStripZ = 4;
constexpr float kTopLine = 450;
constexpr Vec2 kMiddleClock{400, 240};
constexpr float kSmallClock = 0.4f;
constexpr Size kClockShadeMargin{18, 6};
constexpr TextStyle kLivesStyle = rounded(15);
constexpr Vec2 kLivesFrameAt{92, 352};
constexpr float kLivesFrameGap = 11;
constexpr float kLivesCaptionX = 4;
constexpr float kLivesCountX = 76;
constexpr Vec2 kFirstOwnLife{150, 380};
constexpr float kOwnLifeStep = 30;
constexpr float kLifeBlinkSeconds = 1;
constexpr double kKickedOutTipFrom = 1;

CurFacFightingInfo& war() {
    return *CurFacFightingInfo::getInstance();
}

// Works the stage out afresh at each call from the stored seconds, the entry time and the present
// clock, so a HUD built well after the entry still gets the seconds that remain. The area's table
// row supplies the countdown's length.
WarTimeline timelineNow() {
    const int minutes = SQLquery::getFactionFightingBaseInt(war().areaId, SQLquery::BattlefieldColumn::CountDownTime);
    return warTimeline(war().secondsToCollisions, war().entryTime, Clock::seconds(), minutes);
}

}  // namespace

bool FactionFightingPreparationFightUiLayer::init() {
    // Kept: the end of the war clears the record, and a refused way back is asked again.
    areaId_ = war().areaId;
    returnSceneId_ = war().returnSceneId;
    // Set-up may post the end of the war to itself.
    observe(kGuildWarEvent, &FactionFightingPreparationFightUiLayer::notifyCenterCallBack);
    uiSetup();
    // A put-out that came before the HUD was built.
    if (war().kickedOut) {
        // This HUD takes the departure over, so the flag is cleared; left set, it would start the
        // departure again in the next one.
        war().kickedOut = false;
        schedule(&FactionFightingPreparationFightUiLayer::kickedOutStep);
    }
    return true;
}

// Must run after init has copied areaId_ and registered the observer: the requests name the area,
// and the last step posts an event that this layer handles itself.
void FactionFightingPreparationFightUiLayer::uiSetup() {
    const WarTimeline timeline = timelineNow();
    if (timeline.stage == WarStage::Preparation) {
        preparationCaption_ = place(picture("9805431"), {400, kTopLine});
        addClock(Tag::PreparationClock, kGreen, kSmallClock,
                 {preparationCaption_->x() + preparationCaption_->width(), kTopLine}, timeline.secondsToCollisions);
    } else if (timeline.stage == WarStage::CollisionCountdown) {
        if (!war().collisionCountdownStarted) {
            startColliteCountdown(timeline.secondsToFight());
            war().collisionCountdownStarted = true;
        }
    } else {
        // The fighting is already on, so the end time that CollisionsStarted would have asked for
        // is asked for here.
        network().postFacFtingLeaveFightingEndTime(areaId_);
        war().collisionsEnabled = true;
        network().postFacFtingMyLifes(areaId_);
    }
    place(button(kDialogButton, "9805447"), {750, 47}, Tag::Members);
    place(button(kBackButton), {760, 462}, Tag::Leave);
    if (timeline.secondsToCollisions < 0) showRemainLifes();
    addHeroPanel();
    addChat();
    // onButtondown uses login_ without a null check, so it has to be in place before the first
    // press.
    login_ = place(LobbyLogin::create());
    // The activity ended while he fought his duel.
    if (war().activityEnded) post(kGuildWarEvent, NotifyData(GuildWarEvent::ActivityEnded));
}

// Both bars show the hero's life; a figure that walks the map and has never fought has his attributes' life.
void FactionFightingPreparationFightUiLayer::addHeroPanel() {
    const Player* hero = entities().getMe();
    const CRoleInfo* role = player().mainHero();
    if (!hero || !role) return;
    // A copy: the life filled in and the morale overwritten below do not touch the hero's own
    // entity.
    DynamicEntityInfo bars = hero->getEntityInfo();
    if (bars.maxLife <= 0) bars.maxLife = bars.life = role->life;
    bars.morale = bars.life;
    bars.maxMorale = bars.maxLife;
    addChild(FighterPanel::createForHero(bars));
}

void FactionFightingPreparationFightUiLayer::addChat() {
    if (!player().mainHero()) return;
    // The hub comes first because the strip is handed it; without a hub neither is shown.
    engine::Node* hub = openScreenOn(this, screen::kChatHub, {kKeptChatMessages, SceneType::GuildWarPreparation});
    if (!hub) return;
    hub->setZ(kChatHubZ);
    if (engine::Node* strip = openScreenOn(this, screen::kChatStrip, {hub})) strip->setZ(kChatStripZ);
}

// Replaces the clock that holds this tag and starts the new one with this layer as its delegate.
// 3725 seconds are set as 1 hour (3725 / 3600), 2 minutes (62 % 60) and 5 seconds (3725 % 60).
TimerWidget* FactionFightingPreparationFightUiLayer::addClock(Tag tag, Color color, float scale, Vec2 leftMiddle,
                                                              int seconds) {
    removeChildByTag(tag);
    TimerWidget* clock = place(TimerWidget::createTimer(color, scale), leftMiddle, tag).z(1);
    clock->setDelegate(this);
    clock->setTimer(seconds / 3600, seconds / 60 % 60, seconds % 60);
    // The clock is positioned by its middle, and its width follows from the digits just set, so it
    // is moved here: 80 wide with its left edge at 400, it stands at 440.
    clock->setPosition({leftMiddle.x + clock->shownSize().width / 2, leftMiddle.y});
    clock->startTimer();
    return clock;
}

// The big clocks stand where the hero and his neighbours' names are, so each has a shade under it that keeps the
// names from showing through its digits.
TimerWidget* FactionFightingPreparationFightUiLayer::addMiddleClock(Tag tag, Color color, int seconds) {
    TimerWidget* clock = addClock(tag, color, 1, kMiddleClock, seconds);
    const Size digits = clock->shownSize();
    // The shade is the clock's child, so it goes when the clock is removed. Digits of 200 by 50
    // get a shade of 236 by 62.
    place(clock, nineSlice("12701025",
                           {digits.width + 2 * kClockShadeMargin.width, digits.height + 2 * kClockShadeMargin.height}))
        .z(-1);
    return clock;
}

// collisionsEnabled is raised when the countdown starts, not when it ends, and from then on the
// leave button asks before leaving.
void FactionFightingPreparationFightUiLayer::startColliteCountdown(int seconds) {
    war().collisionsEnabled = true;
    addMiddleClock(Tag::CollisionClock, kRed, seconds);
}

void FactionFightingPreparationFightUiLayer::onTimerFinished(engine::Node* clock) {
    // Only the gathering clock leads to a next stage here; the end of the collision countdown and
    // the end of the activity arrive as events.
    if (clock->tag() != static_cast<int>(Tag::PreparationClock)) return;
    // From here on the members manager puts nobody out, since askToPutOut reads this flag.
    war().collisionCountdownStarted = true;
    clock->removeFromParent();
    // The pointer is emptied along with the removal, so activityEnded cannot remove the same
    // caption again.
    if (preparationCaption_) std::exchange(preparationCaption_, nullptr)->removeFromParent();
    startColliteCountdown(timelineNow().collisionLength);
    showRemainLifes();
}

// Builds both lines once; own_.count tells whether they exist. They start as 0/100, and the server
// is asked only after the labels are there, because showLives drops an answer that finds none.
void FactionFightingPreparationFightUiLayer::showRemainLifes() {
    if (own_.count) return;
    engine::Node* ours = place(picture("12701010"), kLivesFrameAt);
    engine::Node* theirs =
        place(picture("12701010"), {kLivesFrameAt.x, kLivesFrameAt.y - ours->height() - kLivesFrameGap});
    const auto line = [&](engine::Node* frame, std::string_view caption, Color color) {
        const float middle = frame->height() / 2;
        place(frame, label(text(caption), kLivesStyle), {kLivesCaptionX, middle}).anchor(kLeftMiddle);
        LivesLine shown;
        shown.count = place(frame, label("0", rounded(15, color)), {kLivesCountX, middle}).anchor(kLeftMiddle);
        shown.total = place(frame, label("/100", kLivesStyle), {}).anchor(kLeftMiddle);
        return shown;
    };
    own_ = line(ours, "FACTIONFIGHTING_OUR_REMAIN_NUM", kGreen);
    enemy_ = line(theirs, "FACTIONFIGHTING_ENEMY_REMAIN_NUM", kRed);
    showLivesLeft(0, 0);
    network().postFacFtingGetLifes(areaId_);
}

// The total is moved with each new count, because the count grows to the right from a fixed left
// edge: at x 76 and 16 wide, it puts the total at 92.
void FactionFightingPreparationFightUiLayer::showLivesLeft(int own, int enemy) {
    for (const auto& [line, left] : {std::pair{&own_, own}, std::pair{&enemy_, enemy}}) {
        if (!line->count) continue;
        line->count->setText(formatText("%d", left));
        line->total->setPosition({line->count->x() + line->count->width(), line->count->y()});
    }
}

// Reads the numbers back from the labels themselves. std::stoi can do that because the count
// labels are given plain decimal numbers and nothing else.
FacFigUpdateLifes FactionFightingPreparationFightUiLayer::shownLives() const {
    const auto read = [](const LivesLine& line) { return line.count ? std::stoi(line.count->text()) : 0; };
    return {read(own_), read(enemy_)};
}

void FactionFightingPreparationFightUiLayer::showLives(const FacFigRemainLifesInfo& lives) {
    if (!own_.count) return;
    own_.total->setText(formatText("/%d", lives.ownTotal));
    enemy_.total->setText(formatText("/%d", lives.enemyTotal));
    showLivesLeft(lives.ownLeft, lives.enemyLeft);
    // Asked for once per layer, after the first full answer has supplied the totals, which a
    // LivesChanged event does not set.
    if (!std::exchange(livesPushRegistered_, true)) network().postFacFtingUpdateLifes();
}

void FactionFightingPreparationFightUiLayer::createMyLifes(int count) {
    // The row is rebuilt for each answer: three lives stand at x 150, 180 and 210, and a count of
    // 0 leaves it empty.
    for (engine::Node* life : myLives_) life->removeFromParent();
    myLives_.clear();
    for (int i = 0; i < count; ++i) {
        engine::Node* life = place(picture("12701014"), {kFirstOwnLife.x + kOwnLifeStep * i, kFirstOwnLife.y});
        namespace act = engine::act;
        life->run(act::forever(act::sequence({act::fadeOut(kLifeBlinkSeconds), act::fadeIn(kLifeBlinkSeconds)})));
        myLives_.push_back(life);
    }
}

void FactionFightingPreparationFightUiLayer::ui_BattleIsEnd(bool, int seconds) {
    if (battleCaption_) battleCaption_->removeFromParent();
    battleCaption_ = place(picture("9805465"), {400, kTopLine});
    if (seconds != 0) {
        addClock(Tag::BattleClock, kGreen, kSmallClock, {battleCaption_->x() + battleCaption_->width() / 2, kTopLine},
                 seconds);
    }
}

void FactionFightingPreparationFightUiLayer::notifyCenterCallBack(const NotifyData* event) {
    if (!event) return;
    switch (event->type<GuildWarEvent>()) {
        case GuildWarEvent::KickedOut:
            war().kickedOut = false;
            return schedule(&FactionFightingPreparationFightUiLayer::kickedOutStep);
        case GuildWarEvent::CollisionsStarted:
            removeChildByTag(Tag::CollisionClock);
            return network().postFacFtingLeaveFightingEndTime(areaId_);
        case GuildWarEvent::LeaveEndTime:
            // An answer that comes after the end would put the fight's clock over the end's.
            if (const int* seconds = event->as<int>(); seconds && !war().activityEnded) ui_BattleIsEnd(false, *seconds);
            return;
        case GuildWarEvent::Lives:
            if (const auto* lives = event->as<FacFigRemainLifesInfo>()) showLives(*lives);
            return;
        case GuildWarEvent::LivesChanged:
            if (const auto* lives = event->as<FacFigUpdateLifes>()) showLivesLeft(lives->ownLeft, lives->enemyLeft);
            return;
        case GuildWarEvent::OwnLives:
            if (const int* lives = event->as<int>()) createMyLifes(*lives);
            return;
        case GuildWarEvent::ActivityEnded: return activityEnded();
        default: return;
    }
}

void FactionFightingPreparationFightUiLayer::activityEnded() {
    // Set in the shared record before anything else; a LeaveEndTime answer that arrives later is
    // dropped because of it.
    war().activityEnded = true;
    player().currentMapId = returnSceneId_;
    for (engine::Node** caption : {&preparationCaption_, &battleCaption_}) {
        if (*caption) std::exchange(*caption, nullptr)->removeFromParent();
    }
    for (const Tag clock : {Tag::PreparationClock, Tag::BattleClock, Tag::CollisionClock}) removeChildByTag(clock);
    setActivityEndCountdown(static_cast<int>(kEndCountdownSeconds));
}

void FactionFightingPreparationFightUiLayer::setActivityEndCountdown(int seconds) {
    addMiddleClock(Tag::EndClock, kOrange, seconds);
    endTime_ = 0;
    schedule(&FactionFightingPreparationFightUiLayer::activityEndStep);
}

// The tip once at each seventh second; at the end the way back, tried again each thirty seconds while it is refused.
void FactionFightingPreparationFightUiLayer::activityEndStep(float dt) {
    const double before = endTime_;
    endTime_ += dt;
    // Both ends of the frame are passed, since a frame seldom lands exactly on a tip's second.
    if (endTipFallsBetween(before, endTime_)) showTipOf("FACTIONFIGHTING_NOTICE_ACTIVITY_END_2");
    if (endTime_ < kEndCountdownSeconds) return;
    // The step stays scheduled with its count back at zero, which is what makes the retry.
    // returnSceneId_ was copied in init, so clearing the record below does not lose the
    // destination.
    endTime_ = 0;
    switchBack();
    war().clear();
}

void FactionFightingPreparationFightUiLayer::kickedOutStep(float dt) {
    kickedOutTime_ += dt;
    // The tip has the stretch from second 1 up to second 3 and is shown once. A single frame from
    // 0.9 to 3.1 passes it over and leaves at once.
    if (!kickedOutTipShown_ && kickedOutTime_ >= kKickedOutTipFrom && kickedOutTime_ < kKickedOutSeconds) {
        kickedOutTipShown_ = true;
        showTipOf("FACTIONFIGHTING_TIPS_BE_KICKED_OUT");
    }
    if (kickedOutTime_ < kKickedOutSeconds) return;
    kickedOutTime_ = 0;
    // Unlike the end of the activity, this departure is asked for once; still scheduled, the step
    // would leave again every three seconds.
    unschedule(&FactionFightingPreparationFightUiLayer::kickedOutStep);
    war().kickedOut = false;
    network().postFacFtingLeaveBattle(areaId_);
    switchBack();
}

// Back to the map the player came from.
void FactionFightingPreparationFightUiLayer::switchBack() const {
    // The request takes no map as an argument, so the destination is put into the player's record
    // first.
    player().currentMapId = returnSceneId_;
    network().postSwitchCJProtocol();
}

void FactionFightingPreparationFightUiLayer::leave() {
    network().postFacFtingLeaveBattle(areaId_);
    switchBack();
}

void FactionFightingPreparationFightUiLayer::onButtondown(engine::Node* button) {
    // Without the line neither way off the field would be answered: a new login leads off it.
    if (login_->takesTouch()) return;
    switch (static_cast<Tag>(button->tag())) {
        case Tag::Leave:
            if (!war().collisionsEnabled) return leave();
            confirm(text("FACTIONFIGHTING_DIALOG_CONTENT_LEAVE_ACTIVITY"),
                    &FactionFightingPreparationFightUiLayer::leave)
                ->addTitleContent(text("FACTIONFIGHTING_DIALOG_TITLE_LEAVE_ACTIVITY"));
            return;
        case Tag::Members: {
            // The same button opens and closes the manager. manager_ is null whenever it is
            // closed, which membersMgrDelegate keeps true when the manager itself calls it.
            if (manager_) return membersMgrDelegate();
            const auto manager = FactionFightingUiLayer_MembersManager::create();
            if (!manager) return;
            manager->setPositionToCenterAnchorZero();
            manager->setDelegate_FFPFui(this);
            manager_ = addChild(manager, kManagerZ);
            network().postFacFtingUpdateMember();
            return;
        }
        default: return;
    }
}

void FactionFightingPreparationFightUiLayer::membersMgrDelegate() {
    if (manager_) std::exchange(manager_, nullptr)->removeFromParent();
}

}  // namespace oblin
