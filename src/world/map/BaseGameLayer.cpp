/*
 * Runs the life of a playable layer: it builds the map, moves the camera, makes the entities and
 * answers server news. buildMap sets the map extent and the walking band in layout_, which the
 * camera, the depth order and the clamping of the hero then read. Entities go both into the shared
 * EntityManager and into this layer's children, so leaving the stage has to clear the managers as
 * well as the map. News arrives through the observers set up in init; the login answers among it
 * form a chain of waits that ends at the login scene.
 */
#include "world/map/BaseGameLayer.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "engine/action/Actions.h"
#include "model/city/CityTopics.h"
#include "model/friends/Friends.h"
#include "model/login/LoginTopics.h"
#include "model/player/PlayerTopics.h"
#include "net/NetworkManager.h"
#include "ui/Helper.h"
#include "ui/layout/LoginTips.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityManager.h"
#include "world/entity/HeroClass.h"
#include "world/entity/Player.h"
#include "world/skill/SkillManager.h"

namespace oblin {
namespace {

constexpr int kMapZ = -999;
constexpr float kCityBandHeight = 230;
constexpr float kFightBandHeight = 225;
constexpr double kHeartbeatSeconds = 180;
// How far a zoom pans, in windows for each step of scale.
constexpr float kZoomPan = 2.3f;
constexpr float kScaleTolerance = 0.0001f;

// Scales that went through timed actions carry rounding errors, so an exact comparison with 1
// could miss. 1.00005 still counts as unscaled, 1.001 does not.
bool isUnscaled(float scale) {
    return std::abs(scale - 1) < kScaleTolerance;
}

void showFriendTip(const std::string& name, std::string_view textKey) {
    Helper::showTip(fmt::format("\"{}\" {}", name, text(textKey)));
}

}  // namespace

bool BaseGameLayer::init() {
    // Must be set before a map is built or the camera moves, since both measure against the
    // window.
    layout_.window = size();
    becomeCurrentMap(*this);
    // onDispose compares against this entry to tell whether another layer has taken over in the
    // meantime.
    globals().setCurrentBaseGameLayer(this);
    scheduleUpdate();
    schedule(&BaseGameLayer::countHeartbeat);

    observe(kGameNotice, &BaseGameLayer::notifyCenterCallBack);
    observe(kGuideStepPushed, &BaseGameLayer::newGuideCallBack);
    observe(kPlayerDataChanged, &BaseGameLayer::onPushCompleteUInfoChageResp);
    observe(kLoginAnswered, &BaseGameLayer::onLoginCallback);
    observe(kRoleOperationAnswered, &BaseGameLayer::onOperRolesCompleted);
    observe(kConnectionFailed, [this] {
        backToLogin();
        // On the login scene, where the player can choose again; the scene's own tip stays on this one.
        showTipOf("TIP_ERROR_CONNECTION");
    });

    network().setPushOpenSkill();
    network().setPushIsBagFull();
    network().setReceiveAddFriend();
    network().setReceiveAddRecommendFriend();
    return true;
}

void BaseGameLayer::onEnter() {
    // A snapshot, taken before preloadRes so that an override can already read it. It does not
    // follow later changes of currentMapId.
    entryMapId_ = player().currentMapId;
    preloadRes();
    network().postPushUInfoChange();
    globals().switchPending = false;
}

void BaseGameLayer::onExit() {
    // The layer outlives its time on stage, and the next login is the login screen's business.
    stopObserving(kLoginAnswered);
    stopObserving(kRoleOperationAnswered);
    stopObserving(kConnectionFailed);
    // The map and the entities go first, so that pictures which only they used no longer count as
    // used in the next step.
    releaseWorld();
    resources().removeUnusedResources();
}

void BaseGameLayer::onDispose() {
    // With another layer registered as current, the shared managers may already hold that layer's
    // entities, and purging them here would empty its world.
    if (globals().getCurrentBaseGameLayer() != this) return;
    if (!exiting_) releaseWorld();  // it never came on stage
    globals().setCurrentBaseGameLayer(nullptr);
}

void BaseGameLayer::releaseWorld() {
    // Tells onDispose that the work is done, so the shared managers are not purged a second time.
    exiting_ = true;
    // The member is null before the child is removed, so later calls to midLayer or shake find no
    // map instead of a dangling pointer.
    removeChild(std::exchange(map_, nullptr));
    SkillManager::purgeSharedSkillManager();
    EntityManager::purgeSharedEntityManager();
}

void BaseGameLayer::update(float /*dt*/) {
    reorderZ();
    // Before the hero is registered, or after the managers are purged, there is none and nothing
    // is clamped.
    if (Player* hero = entities().getMe()) keepInBand(*hero);
}

void BaseGameLayer::countHeartbeat(float dt) {
    sinceHeartbeat_ += dt;
    if (sinceHeartbeat_ <= kHeartbeatSeconds) return;
    // Subtracting instead of zeroing keeps the surplus: at 180.4 seconds the next count starts
    // from 0.4, so the beats do not drift later with each frame's remainder.
    sinceHeartbeat_ -= kHeartbeatSeconds;
    network().postHelloProtocol();
}

// ---- Map and camera.

void BaseGameLayer::createMap(MapType type, int id) {
    buildMap(type, MapPictures::ofMap(type, id));
}

void BaseGameLayer::createInstanceMap(MapType type, int instanceId, int stage) {
    buildMap(type, MapPictures::ofStage(type, instanceId, stage));
}

void BaseGameLayer::buildMap(MapType type, const MapPictures& pictures) {
    // None leaves the present map and layout as they are.
    if (type == MapType::None) return;
    removeChild(map_);
    map_ = addChild(engine::create<MapScenery>(pictures, layout_.window), kMapZ);
    // The extent comes from the scenery just made and has to be stored before the band, which
    // takes its width from it.
    layout_.map = map_->extent();
    layout_.band = {0, 0, layout_.map.width, type == MapType::City ? kCityBandHeight : kFightBandHeight};
}

void BaseGameLayer::removeInstanceMap() {
    // Puts the camera back at the origin. layout_ is left alone, so band and extent keep
    // describing the removed map until another is built.
    setPosition({});
    removeChild(std::exchange(map_, nullptr));
}

void BaseGameLayer::setBandEdges(float left, float right) {
    // The width follows from both edges: 300 and 1500 give a band that starts at 300 and is 1200
    // wide.
    layout_.band.x = left;
    layout_.band.width = right - left;
}

void BaseGameLayer::scrollMapPositionBySize(Vec2 feet) {
    // Moves by a single step per call, so a caller repeats it until isCameraSettled turns true.
    const MapLayout::CameraMove move = layout_.cameraToward(feet, position());
    setPosition(move.position);
    cameraSettled_ = move.settled;
}

void BaseGameLayer::shake(float amplitude, float duration) {
    if (map_) map_->shake({&amplitude, 1}, {&duration, 1});
}

void BaseGameLayer::shakes(std::span<const float> amplitudes, std::span<const float> durations) {
    if (map_) map_->shake(amplitudes, durations);
}

void BaseGameLayer::shakeScreen() {
    static constexpr float kAmplitudes[] = {14, 14, 14};
    static constexpr float kDurations[] = {0.05f, 0.05f, 0.05f};
    shakes(kAmplitudes, kDurations);
}

void BaseGameLayer::scaleMap(int direction, float duration, float scale) {
    // Refuses a scale that cannot be inverted and a direction that would pan by nothing or by a
    // multiple.
    if (scale <= 0 || std::abs(direction) != 1) return;
    if (isUnscaled(scale)) {
        // Both actions have absolute targets, so one call undoes any number of zooms stacked
        // before it.
        run(act::parallel({act::scaleTo(duration, 1), act::moveTo(duration, basePosition_)}));
        return;
    }
    // Only a zoom that starts from the unscaled view stores its position. A second zoom on top of
    // the first would otherwise overwrite the place to return to.
    if (isUnscaled(scaleX())) rememberBasePosition();
    // With a window 1000 wide, a scale of 1.2 and direction -1 the layer moves by -1 * 0.2 * 1000
    // * 2.3 = -460.
    const float pan = static_cast<float>(direction) * std::abs(scale - 1) * layout_.window.width * kZoomPan;
    run(act::parallel({act::scaleBy(duration, scale > 1 ? scale : 1 / scale), act::moveBy(duration, {pan, 0})}));
}

// ---- Entities.

Player* BaseGameLayer::createPlayer(int id, PlayerEntityType occupation, EntityType type, Vec2 position, bool flipped) {
    const HeroClass* heroClass = heroClassOf(occupation);
    // An id of -1 stands for nobody. It gives null, as does an occupation without a hero class.
    return id != -1 && heroClass ? createPlayer(id, heroClass->body, type, occupation, position, flipped) : nullptr;
}

Player* BaseGameLayer::createPlayer(int id, std::string_view animation, EntityType type, PlayerEntityType occupation,
                                    Vec2 position, bool flipped) {
    using enum EntityType;
    // Other entity types are refused before anything is made or registered, so a null result
    // leaves no trace in the EntityManager.
    if (type != Me && type != OtherPlayer && type != PvpEnemy && type != TeamMate) return nullptr;
    const auto made = Player::createPlayer(id, animation, occupation, flipped);
    if (!made) return nullptr;
    // A team-mate's life is known to his own client only; here he merely has to count as alive.
    if (type == TeamMate) made->getEntityInfo().maxLife = made->getEntityInfo().life = 1;
    // Registration under the type is what lets getMe find the hero later; being a child alone
    // would only get him drawn.
    entities().registerEntity(type, made);
    made->setPosition(position);
    return addChild(made);
}

Player* BaseGameLayer::createHero(Vec2 position, bool flipped) {
    const CRoleInfo* role = player().mainHero();
    if (!role) return nullptr;
    return createPlayer(player().uid, PlayerEntityType{role->occupation}, EntityType::Me, position, flipped);
}

CWarPet* BaseGameLayer::createWarPet(int entityId, int petId, std::string_view ownerName, PlayerEntityType occupation,
                                     Vec2 position) {
    if (petId == 0) return nullptr;
    const auto row = db().first("Select NAME,QUALITY,RID,SCALE from tbl_pet_init where ID=@id", petId);
    if (!row) return nullptr;
    const auto pet =
        CWarPet::createWarPet(entityId, row.getInt("QUALITY"), text("WAR_PET_BRACKET", row.getText("NAME"), ownerName),
                              row.getText("RID"), occupation, row.getFloat("SCALE"), false);
    if (pet) pet->setPosition(position);
    return addChild(pet);
}

void BaseGameLayer::reorderZ() {
    constexpr float kFarthest = 1e9f;  // the server may put a player anywhere, but a z is an int
    for (const auto& entity : entities().getAllEntitys()) {
        // A lower y gives a higher z: in a band 230 high, feet at 30 get 200 and feet at 100 get
        // 130, so the first is drawn in front. The clamp comes before the cast because converting
        // a float outside the range of int is undefined.
        entity->setZ(static_cast<int>(std::clamp(band().height - entity->y(), -kFarthest, kFarthest)));
    }
}

// ---- News from the server.

void BaseGameLayer::notifyCenterCallBack(const NotifyData* notice) {
    if (!notice) return;
    switch (notice->type<GameNotice>()) {
        case GameNotice::BagFull:
            // The payload may be missing or of another type, so the pointer is tested before the
            // value. A full bag is reported as 1, and other values show no tip.
            if (const int* full = notice->as<int>(); full && *full == 1) showTipOf("BAG_TIP_ISFULL");
            break;
        case GameNotice::FriendAdded:
            if (const auto* added = notice->as<Friend_Add>()) showFriendTip(added->info.name, "FRIEND_ADD_BYOTHER");
            break;
        case GameNotice::FriendRequested:
            if (const auto* added = notice->as<Friend_RecommendAdd>())
                showFriendTip(added->name, "FRIEND_ADD_BYOTHER_RECOMMEND");
            break;
    }
}

void BaseGameLayer::newGuideCallBack(const NotifyData* guide) {
    std::vector<int>& pending = CNewGuideIDList::getInstance()->pendingIds;
    // Each guide id waits in the list once, however often its step is pushed.
    if (guide && std::ranges::count(pending, guide->type()) == 0) pending.push_back(guide->type());
}

void BaseGameLayer::onPushCompleteUInfoChageResp(const NotifyData* data) {
    if (!data || !data->is(PlayerDataEvent::Changed)) return;
    // Without a main hero there is nothing to save, but the change is still relayed below.
    if (const CRoleInfo* role = player().mainHero()) network().saveUserInfo(role->occupation, role->name, role->level);
    const PlayerChange* change = data->as<PlayerChange>();
    // Listeners get a value even when the notice carries no details; None then stands in for them.
    post(kPlayerChangeRelayed, change ? *change : PlayerChange::None);
}

// ---- Logging in again.

void BaseGameLayer::logInAgain() {
    // First link of the chain: the answer arrives in onLoginCallback, and if none comes the end of
    // the wait calls backToLogin.
    waitThenSend(Helper::WAITING_TEN_S, {this, &BaseGameLayer::backToLogin}, [] { network().postLoginProtocol(); });
}

// A game server that cannot be reached says nothing, and only the wait's end tells.
void BaseGameLayer::onLoginCallback(const NetworkState* state) {
    if (!state) return;
    if (state->ok()) {
        // The login's wait has to end before the next begins, or its timeout could still strike
        // while the roles are being fetched.
        stopWaiting();
        return waitThenSend(Helper::WAITING_TEN_S, {this, &BaseGameLayer::backToLogin},
                            [] { network().postGetRoleInfoProtocol(); });
    }
    // The tip goes to the login scene, where the player can try again.
    backToLogin();
    finishRequest(state, kLoginTips);
}

void BaseGameLayer::onOperRolesCompleted(const NetworkState* state) {
    if (!state) return;
    // The result is not looked at, since success and failure both lead to the server list.
    stopWaiting();
    backToLogin();
}

void BaseGameLayer::backToLogin() {
    scenes().showLoginScene(LoginLayer::ServerListAgain);
}

}  // namespace oblin
