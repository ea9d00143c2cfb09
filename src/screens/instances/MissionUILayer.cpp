/*
 * Runs the gate panel from the list request to the moment of entering. Opening it builds the
 * controls and asks for the instance list; the answer creates the pager, restores or picks a
 * choice and may add hints. A choice is written into the shared player and global state, and the
 * enter and sweep steps read the instance id back from there. Entering is a chain in which the
 * answer to one request sends the next, and the choice is frozen from the second request until a
 * refusal frees it.
 */
#include "screens/instances/MissionUILayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/instance/InstanceTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "net/NetworkManager.h"
#include "screens/common/Hints.h"
#include "screens/common/Screens.h"
#include "screens/instances/CleanUpInstUILayer.h"
#include "screens/instances/InstancePager.h"
#include "ui/Layout.h"
#include "ui/kit/UiButton.h"
#include "world/map/BaseGameLayer.h"

namespace oblin {
namespace {

constexpr int kNoInstance = -1;
constexpr int kSweepFunction = 13;
constexpr int kAttributesForInstance = 3;
// Side errands before this task teach the sweep.
constexpr int kFirstUnguidedTask = 10062;
constexpr int kSideErrand = 1;

enum Depth { kPager = 3, kHints = 11 };

constexpr ResultTip kEnterTips[] = {{21, "HANGUP_ERROR_UPDATE_1"}, {kAnyOtherCode, "TOWN_DEMON_UNKNOW_ERROR"}};

std::string cityName() {
    const BaseGameLayer* city = globals().getCurrentBaseGameLayer();
    const int cityId = city ? city->entryMapId() : player().currentMapId;
    return db().first("SELECT CITY_NAME FROM tbl_city WHERE ID=@id", cityId).getText("CITY_NAME");
}

bool teachesSweep(int taskId) {
    // The id is compared first, so tasks from 10062 on need no query.
    return taskId < kFirstUnguidedTask &&
           db().first("SELECT TYPE FROM tbl_task_basicconf WHERE ID=@id", taskId).getInt("TYPE") == kSideErrand;
}

}  // namespace

bool MissionUILayer::init(bool openedForTask) {
    openedForTask_ = openedForTask;
    uiSetup();
    // The observers are in place before the request is sent, so its answer finds them waiting.
    observe(kInstanceListAnswered, &MissionUILayer::onGetInstListCompleted);
    observe(kFightAttributesAnswered, &MissionUILayer::updateRoleFightInfo);
    observe(kInstanceEntered, &MissionUILayer::onEnterInsCompleted);
    waitThenSend([] { network().postGetInstListPotocol(); });
    return true;
}

void MissionUILayer::onClosed() {
    CInstInfos::releaseInstance();
}

void MissionUILayer::uiSetup() {
    createDialogWithCloseBtn({619, 426}, "9805492");
    Node* plate = place(picture("9901027"), {311, 403});
    place(plate, label(cityName(), bold(22, kYellow)), middleOf(plate)).fit(plate->width() - 40);
    place(nineSlice("9905062", {580, 319}), {310, 224});
    place(picture("9901028"), {314, 100});
    description_ =
        place(label("", bold(14).boxed({554, 49}, HAlign::Left, VAlign::Center)), {48, 108}).anchor(kLeftMiddle);

    const auto storyMode = pictureItem({"9901019", "9901020"});
    storyMode->setPosition({63, 40});
    place(kit::UiRadioButton::radioWithItem(storyMode))->setSelectIndex(0);
    place(picture("98010032"), {99, 40});
    if (player().isFunctionOpen(kSweepFunction)) {
        sweep_ = place(button(kPanelButton, "98010016"), {408, 40}, Tag::Sweep).hidden();
    }
    // Both buttons stay hidden until choose() accepts an instance.
    enter_ = place(button(kPanelButton, "98010018"), {533, 40}, Tag::Enter).hidden();
}

void MissionUILayer::onButtondown(Node* button) {
    cancelAutoSearchTip();
    if (button == enter_) enter();
    if (button == sweep_) openSweep();
}

// ---- The list.

void MissionUILayer::onGetInstListCompleted(const NetworkState* state) {
    // The state goes to finishRequest even when the pager already exists, but a repeated answer
    // must not lay a second pager over the first.
    if (!state || !finishRequest(state) || pager_) return;
    initSlideBox();
    initPage();
    if (openedForTask_) createSweepHint();
}

void MissionUILayer::initSlideBox() {
    const InstancePages pages(CInstInfos::getInstance()->cities[player().currentMapId]);
    const InstancePager::Listener listener{
        .touched =
            [this] {
                cancelAutoSearchTip();
                player().walking = false;
            },
        .cardTapped = [this](const Entry* instance) { onCardTapped(instance); },
        .pageTurned = [this](int page) { choose(pager_->pages().lastOpenOn(page)); },
    };
    pager_ = place(engine::create<InstancePager>(pages, listener)).z(kPager);
}

void MissionUILayer::initPage() {
    const InstancePages& pages = pager_->pages();
    const int lastChosen = player().currentInstanceId;
    // An earlier choice that is not among this city's instances gives null here; page 0 is then
    // shown with nothing chosen and the enter button still hidden.
    const Entry* instance = lastChosen == kNoInstance ? pages.lastOpen() : pages.find(lastChosen);
    pager_->showPage(instance ? instance->page : 0);
    choose(instance);
    if (instance && player().walking && !CNewGuideIDList::getInstance()->active) createAutoSearchTip(*instance);
}

// ---- The choice.

void MissionUILayer::choose(const Entry* instance) {
    // Turning to a page without an open instance passes null, and the earlier choice then stays.
    // Once entering has begun the id must not change either, because onEnterInsCompleted reads it
    // again for the map request.
    if (!instance || entering_) return;
    player().currentInstanceId = instance->id;
    globals().instanceNotYetCleared = !instance->isCleared();
    pager_->createHighLineBox(*instance);
    refreshInstInfo(instance->id);
    // Only a cleared instance, with an evaluation of at least 1, can be swept.
    if (sweep_) sweep_->setVisible(instance->isCleared());
    enter_->setVisible(true);
}

void MissionUILayer::onCardTapped(const Entry* instance) {
    removeChildByTag(Tag::SweepHint);
    cancelAutoSearchTip();
    // The hints are already gone by now: a tap on an empty slot or a closed card clears them too,
    // but leaves the choice alone.
    if (!instance || !instance->info.isOpen()) return;
    globals().pushOnNewComerGuide(kGuideAdvance);
    choose(instance);
}

void MissionUILayer::refreshInstInfo(int instanceId) {
    description_->setText(
        db().first("SELECT LEVEL_DESC FROM tbl_level WHERE ID=@id", instanceId).getText("LEVEL_DESC"));
}

// ---- Hints.

void MissionUILayer::createSweepHint() {
    // Reads the visibility that choose() has just set, so it has to run after initPage(). The
    // result is kept because openSweep() passes the guidance on to the sweep screen.
    guidesToSweep_ = sweep_ && sweep_->isVisible() && teachesSweep(player().selectedTaskId);
    if (guidesToSweep_) place(pointingHint(text("CLEANUP_CLICK_BTN_CLEANUP")), {235, 42}, Tag::SweepHint).z(kHints);
}

void MissionUILayer::createAutoSearchTip(const Entry& instance) {
    const auto [wide, high] = pager_->slotSize();
    const Vec2 cell{instance.slot % InstancePages::kPerRow, instance.slot / InstancePages::kPerRow};
    // Slot 6 is column 2 of row 1. With slots of 130 by 110, the tip stands at x 130 * 2.5 + 50 =
    // 375 and y 415 - 110 = 305.
    const Vec2 aboveCard{wide * (cell.x + 0.5f) + 50, 415 - high * cell.y};
    Node* tip = place(picture("13801011"), aboveCard, Tag::AutoSearchTip).z(kHints).run(bob({0, 5}));
    place(tip, label(text("HANGUP_TIP_AUTO_SEARCH"), bold(18, kBlack)), {tip->width() / 2, tip->height() * 2 / 3});
}

// ---- Entering takes three requests: the hero's attributes, the instance's monsters, and the map.

void MissionUILayer::enter() {
    // Besides stopping a second press, the disabled button marks that a fight was asked for:
    // updateRoleFightInfo() goes on only while it is disabled.
    enter_->setEnable(false);
    if (player().currentInstanceId == kNoInstance) return;
    globals().pushOnNewComerGuide(kGuideWait);
    network().postUpdateRoleFightInfo(kAttributesForInstance);
}

void MissionUILayer::updateRoleFightInfo(const NotifyData* attributes) {
    // Attributes that an earlier panel asked for must not start a fight.
    if (enter_->isEnable()) return;
    // Without usable attributes the player's stored ones stay as they are, and the entry request
    // is still sent.
    if (const auto* info = attributes ? attributes->as<DynamicEntityInfo>() : nullptr) {
        player().updateRoleFightInfo(*info);
    }
    entering_ = true;
    network().postEnterInsPotocol();
}

void MissionUILayer::onEnterInsCompleted(const NetworkState* state) {
    // Runs before the answer is judged, so a refusal ends the guide's wait as well. A guide that
    // is not waiting is left where it is.
    if (CNewGuideIDList::getInstance()->lastProgress == kGuideWait) globals().pushOnNewComerGuide(kGuideAdvance);
    // On success the button and the choice stay locked while the map is being requested.
    if (state && state->ok()) return network().postEnterMap(player().currentInstanceId);
    // A missing state is treated as kAnyOtherCode, so the player gets a tip in that case too.
    showResultTip(state ? state->code : kAnyOtherCode, kEnterTips);
    allowEntering();
}

void MissionUILayer::allowEntering() {
    entering_ = false;
    enter_->setEnable(true);
}

void MissionUILayer::openSweep() {
    auto* sweep = dynamic_cast<CleanUpInstUILayer*>(openScreen(screen::kSweep));
    // The cast gives null both when no screen was opened and when it is of another type.
    if (!sweep) return;
    sweep->setInstAndTask(player().currentInstanceId, player().selectedTaskId);
    if (guidesToSweep_) sweep->setGuide();
}

}  // namespace oblin
