/*
 * Builds the city and runs the hero's walks through it, from a touch or a shortcut to what happens
 * on arrival. Each frame the layer follows the walking hero; once he arrives, his place decides
 * between the instance selection, the way out and a talk. A shortcut to another city borrows the
 * player's current map id as its destination and leads him to the world gate, where the server is
 * asked to switch. The wish to go on is static, so the next city's layer picks it up when its task
 * list arrives. Subscriptions and parts end in onExit, before the layer itself is disposed of.
 */
#include "world/city/MainGameLayer.h"

#include "base/Chance.h"
#include "base/Clock.h"
#include "core/GlobalManager.h"
#include "core/MusicManager.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "model/city/CPlayersInfo.h"
#include "model/city/HudTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/tasks/CTaskInfos.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"
#include "ui/UiTopics.h"
#include "world/city/CWarPetChatController.h"
#include "world/city/CityCrowd.h"
#include "world/city/CityTasks.h"
#include "world/city/HeadWords.h"
#include "world/city/PopUpQueue.h"
#include "world/city/Townspeople.h"
#include "world/entity/CTeleport.h"
#include "world/entity/EntityManager.h"
#include "world/entity/NPC.h"
#include "world/entity/Player.h"

namespace oblin {
namespace {

using engine::create;

enum GateType { kInstanceGate = 20, kWorldGate = 21 };
enum GateTag { kInstanceGateTag = 10, kWorldGateTag = 11 };

constexpr int kTouchPriority = 1;
constexpr int kWalkToTalk = 0;
constexpr int kNoMap = -1;
constexpr Frames kOnTheWay{"tb_900205", "900205", 0, 10};
constexpr ResultTip kSwitchTips[] = {{17, "TOWN_DEMON_SWITCH_CJ_FAIL"}, {kAnyOtherCode, "TOWN_DEMON_UNKNOW_ERROR"}};

// Map 1200 counts as a city, 1203 does not.
constexpr bool isCity(int mapId) {
    return mapId % 100 == 0;
}

// Tests the ring in which the hero has to stand, while isOn tests the larger picture that a finger
// may hit. Both are false for a missing gate, so callers need no check of their own.
bool isInside(const CTeleport* gate, Vec2 place) {
    return gate && gate->getCollideRect().contains(place);
}

bool isOn(const CTeleport* gate, Vec2 place) {
    return gate && gate->getTouchRect().contains(place);
}

// Notes whom the hero is going to and why; moveComlplete and talkAt read both when he arrives.
void walkToTalkTo(NPC& npc) {
    player().currentNpc = npc.getNPCStruct();
    globals().walkTargetMode = kWalkToTalk;
}

}  // namespace

bool MainGameLayer::init() {
    if (!BaseGameLayer::init()) return false;
    // Adding a drawn number to the clock lets two cities built within the same second start from
    // different seeds.
    Chance::seed(Clock::seconds() + Chance::next());
    globals().inCity = true;
    // Kept apart from the player's current map id, which autoWalk overwrites with the destination
    // and endAutoWalk restores from here.
    cityId_ = player().currentMapId;

    createMap(MapType::City, cityId_);
    instanceGate_ = createTeleport(kInstanceGate, kInstanceGateTag, "blue");
    worldGate_ = createTeleport(kWorldGate, kWorldGateTag, "red");
    // The hero comes before the parts, since CityCrowd expects him on the map. Without him init
    // fails and no layer is created.
    const Player* hero = createHero(player().mapPosition);
    if (!hero) return false;
    scrollMapPosition(hero->position());
    Townspeople::createNPC(cityId_, *midLayer());

    // One node holds all the parts, so that onExit can take them off together.
    parts_ = addChild(create<Node>());
    crowd_ = parts_->addChild(create<CityCrowd>(*this));
    popUps_ = parts_->addChild(create<PopUpQueue>());
    parts_->addChild(create<CityTasks>());
    parts_->addChild(create<CWarPetChatController>());

    listen();
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    music().playMainGameBGMusic();
    return true;
}

// Reads the gate's place from the city's row in tbl_npc. A city without such a row has no gate of
// that type, and the result is null.
CTeleport* MainGameLayer::createTeleport(int npcType, int tag, std::string_view animation) {
    const auto row =
        db().first("select ID,POSX,POSY from tbl_npc where SCENE_ID=@sceneID and TYPE=@type", cityId_, npcType);
    if (!row) return nullptr;
    const auto gate =
        CTeleport::createTeleport(row.getInt("ID"), {row.getFloat("POSX"), row.getFloat("POSY")}, animation);
    if (gate) entities().registerEntity(EntityType::Teleport, gate);
    return addChild(gate, 0, tag);
}

void MainGameLayer::listen() {
    onStage_.observe(kHeroHalted, this, &MainGameLayer::exchangePlayerState);
    onStage_.observe(kWalkToNpcWanted, this, &MainGameLayer::gotoNPCForTaskCallback);
    onStage_.observe(kWalkToInstanceWanted, this, &MainGameLayer::autoSearchInst);
    onStage_.observe(kSkipToInstanceSelection, this, &MainGameLayer::enterInstSlect);
    onStage_.observe(kMapSwitchAnswered, this, &MainGameLayer::onSwitchCJCompleted);
    onStage_.observe(kCityShakeDue, this, &MainGameLayer::onShakeScreen);
    // Ends the hold that holdPopUps began.
    onStage_.observe(kLastPanelClosed, [this] { choosingWay_ = false; });
    onStage_.observe(kTaskListAnswered, this, &MainGameLayer::onTaskInfoCompleted);

    network().postPushPosProtocol();
    network().postPushCompleteTaskProtocol();
    network().postPushUpdateTaskstsProtocol();
    network().postPushAddNewInsPotocol();
    network().postPushUpdateGiftBagProtocol();
    network().setShowOnlineAward();
}

void MainGameLayer::exchangePlayerState(const int* halt) {
    if (halt && *halt == 1) exchangePlayerToReady();
}

void MainGameLayer::onShakeScreen() {
    shakeScreen();
}

// The answer comes to onTaskInfoCompleted, which also resumes a walk begun in the city before.
void MainGameLayer::onEnter() {
    BaseGameLayer::onEnter();
    network().postTaskInfoProtocol();
}

void MainGameLayer::onEnterFinished() {
    network().postPushBroadcastPotocol();
    network().postBeInvited();
}

// Subscriptions go first, so no topic reaches a layer half taken down. Updates stop before the
// parts go, because update calls through crowd_ and popUps_, which are not reset here. The label
// hangs on the parent and would otherwise stay behind.
void MainGameLayer::onExit() {
    onStage_.clear();
    unscheduleUpdate();
    removeChild(std::exchange(parts_, nullptr));
    removeAutoRunLabel();
    BaseGameLayer::onExit();
    CTaskInfos::releaseInstance();
}

void MainGameLayer::onDispose() {
    // Subscriptions begin in init, so a layer that is disposed of without having left the stage
    // still has them.
    onStage_.clear();
    BaseGameLayer::onDispose();
}

void MainGameLayer::update(float dt) {
    BaseGameLayer::update(dt);
    if (Player* hero = entities().getMe(); hero && hero->isDoing(EntityActionType::Walk)) {
        scrollMapPosition(hero->position());
        if (walk_.arrive(*hero)) moveComlplete(hero->position());
    }
    crowd_->checkMyWarPet();
    if (!choosingWay_ && !isLeaving_) popUps_->checkInFrames();
}

// The smaller a gate's depth, the later it is drawn: with a band 600 high, depth 200 gives z 400
// and depth 100 gives z 500.
void MainGameLayer::reorderZ() {
    BaseGameLayer::reorderZ();
    for (CTeleport* gate : {instanceGate_, worldGate_}) {
        if (gate) gate->setZ(static_cast<int>(band().height - gate->depth()));
    }
}

void MainGameLayer::visit(engine::Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    // The order matters: the constructor hides the words, the visit draws the bodies without them,
    // and draw makes the words visible again. A return between these steps would leave them
    // hidden.
    HeadWords words(*this);
    BaseGameLayer::visit(renderer, parentWorld);
    words.draw(renderer, parentWorld * transform());
}

// ---- Walking.

bool MainGameLayer::onTouchBegan(const engine::Touch& touch) {
    // A panel that came on stage with the scene is asked after this layer.
    if (globals().openPanelCount > 0) return false;
    // The touch is taken but moves nobody, so the destination stays as the server was asked for
    // it.
    if (isLeaving_) return true;

    // A touch overrides the shortcut: the label goes and the current map id is this city's again.
    endAutoWalk();
    // Taking off the layer's scroll gives a place on the map: a touch at (300, 200) with the layer
    // at (-500, 0) means (800, 200).
    const Vec2 touched = touch.location - position();
    Vec2 target = walk_.groundAt(touch.location);
    // A touch on the gate above the ring means the gate too, whose ring is then the way in.
    for (const CTeleport* gate : {instanceGate_, worldGate_}) {
        if (isOn(gate, touched) && !isInside(gate, target)) target = gate->position();
    }
    if (NPC* npc = Townspeople::collideNPC(target)) walkToTalkTo(*npc);
    walk_.walkTo(target);
    walk_.markAt(target);
    return true;
}

// The label and the walk's purpose are read and cleared together, so neither carries over to the
// next walk. Gates come before talking: a hero who stops in a ring leaves, even if he was on his
// way to somebody.
void MainGameLayer::moveComlplete(Vec2 place) {
    const bool byShortcut = removeAutoRunLabel();
    const bool toTalk = std::exchange(globals().walkTargetMode, GlobalManager::kNoWalkTarget) == kWalkToTalk;
    if (isInside(instanceGate_, place)) {
        // The next city layer places the hero by this position.
        player().mapPosition = place;
        post(kInstanceSelectionWanted, byShortcut);
        // Has to follow the post, since it looks at whether a panel is open now.
        holdPopUps();
    } else if (isInside(worldGate_, place)) {
        player().mapPosition = place;
        leaveByWorldGate();
    } else if (toTalk) {
        talkAt(place);
    }
}

void MainGameLayer::talkAt(Vec2 place) {
    NPC* npc = Townspeople::find(player().currentNpc.id);
    // The purpose may still be set from an earlier touch on a townsperson, so the hero's place
    // decides whether he really got there.
    if (!npc || !npc->getTouchRect().contains(place)) return;
    player().currentNpc = npc->getNPCStruct();  // his tasks may have changed during the walk
    CityTasks::showTaskUILayer();
}

// Does nothing for a hero who stands already, so no needless position is reported.
void MainGameLayer::exchangePlayerToReady() {
    Player* hero = entities().getMe();
    if (!hero || !hero->isDoing(EntityActionType::Walk)) return;
    walk_.stand(*hero);
    endAutoWalk();
    TouchWalk::report(hero->position());
}

// ---- Walks that the task shortcut starts.

void MainGameLayer::gotoNPCForTaskCallback(const NotifyData* npcId) {
    // The notification's type carries the townsperson's id. Somebody in this city is walked to
    // directly; for somebody elsewhere the hero heads for the world gate with that city as the
    // destination.
    if (!npcId) return;
    if (NPC* npc = Townspeople::find(npcId->type())) {
        walkToTalkTo(*npc);
        autoWalk(npc->position(), cityId_);
    } else if (NPCStruct elsewhere; Townspeople::getNPCInfoByID(elsewhere, npcId->type())) {
        autoSearchWorldMap(elsewhere.sceneId);
    } else if (worldGate_) {
        // Nobody here knows where he lives, so the server is asked about the city the hero is in.
        autoWalk(worldGate_->position(), cityId_);
        // Set after autoWalk, which has just cleared it because the destination is this same city.
        // With it set, the gate asks the server instead of opening the world map.
        autoSearch_ = true;
    }
}

// An instance of another city leads to the world gate. One of this city, or one without a row in
// tbl_level, leads to the instance gate here.
void MainGameLayer::autoSearchInst() {
    const auto level = db().first("select CITY_ID from tbl_level where ID=@id", player().currentInstanceId);
    if (level && level.getInt("CITY_ID") != cityId_) return autoSearchWorldMap(level.getInt("CITY_ID"));
    if (!instanceGate_) return;
    autoWalk(instanceGate_->position(), cityId_);
    player().walking = true;  // the selection points at the instance
}

void MainGameLayer::autoSearchWorldMap(int cityId) {
    if (worldGate_) autoWalk(worldGate_->position(), cityId);
}

// In city 100, a destination of 200 sets autoSearch_ and makes 200 the current map id; a
// destination of 100 leaves the flag false. While a switch is pending nothing changes, since
// onSwitchCJCompleted reads that id.
void MainGameLayer::autoWalk(Vec2 target, int finalCityId) {
    if (isLeaving_) return;
    autoSearch_ = finalCityId != cityId_;
    player().currentMapId = finalCityId;
    createAutoRunLabel();
    walk_.walkTo(target);
}

// The waiting mark goes even when the answer is a failure. After a success the tasks are filed
// before the shortcut is asked to go on, and the flag is cleared with it, so the walk resumes
// once.
void MainGameLayer::onTaskInfoCompleted(const NetworkState* state) {
    if (Node* hud = globals().getMainGameUILayer()) Helper::hideWaittingOnLayer(hud);
    if (!state || !state->ok()) return;
    CityTasks::refreshNPCAndTask();
    post(kTaskShortcutOutdated);
    // The walk that led to this city goes on.
    if (std::exchange(autoSearch_, false)) post(kTaskShortcutWanted);
}

void MainGameLayer::createAutoRunLabel() {
    if (autoRunLabel_) return;
    const auto [wide, high] = Helper::visibleSize();
    // Placed on the parent, the label does not scroll with the map. It stands at five sixths of
    // the height: 300 + 200 = 500 on a screen 600 high.
    autoRunLabel_ = place(parent(), loopingEffect(kOnTheWay), {wide / 2, high / 2 + high / 3}).z(100).get();
}

bool MainGameLayer::removeAutoRunLabel() {
    Node* label = std::exchange(autoRunLabel_, nullptr);
    if (label) label->removeFromParent();
    return label != nullptr;
}

// Takes back what autoWalk set, but does not stop the hero; exchangePlayerToReady does that
// separately.
void MainGameLayer::endAutoWalk() {
    removeAutoRunLabel();
    autoSearch_ = false;
    player().currentMapId = cityId_;
}

// ---- Leaving by a gate.

void MainGameLayer::enterInstSlect() {
    removeAutoRunLabel();
    post(kInstanceSelectionWanted, false);
    holdPopUps();
}

void MainGameLayer::leaveByWorldGate() {
    if (autoSearch_) {
        // Set before the request, so that touches and new shortcuts are held off until the answer.
        isLeaving_ = true;
        network().postSwitchCJProtocol();
    } else {
        post(kWorldMapWanted);
        holdPopUps();
    }
}

void MainGameLayer::holdPopUps() {
    // If the post opened no panel, nothing is held, because no closing panel would then release
    // the pop-ups.
    choosingWay_ = globals().openPanelCount > 0;
}

void MainGameLayer::onSwitchCJCompleted(const NetworkState* state) {
    const int mapId = player().currentMapId;
    const bool granted = state && state->ok();
    // A grant that names no map, or this very city, counts as staying: the shortcut ends without a
    // tip and touches work again.
    isLeaving_ = granted && mapId != kNoMap && mapId != cityId_;
    if (!isLeaving_) {
        if (!granted) showResultTip(state ? state->code : kAnyOtherCode, kSwitchTips);
        return endAutoWalk();
    }
    if (!isCity(mapId)) globals().fightMode = FightMode::Instance;
    scenes().showScene(isCity(mapId) ? SceneType::MainCity : SceneType::InstanceFight);
}

}  // namespace oblin
