/*
 * Runs the guild war's battlefield between duels. The hero is kept to his side's half behind fire
 * walls until collisions start; then the whole field opens, and walking into another player asks
 * the server for a duel. A found match saves his position in war() and switches to the fight
 * scene. A later layer reads the result there to decide where he stands and whether he returns as
 * a ghost. The other players' figures follow pushed positions and states, with sets_ remembering
 * who is present, fighting, a ghost, out or an enemy.
 */
#include "world/guildwar/FactionFightingPreparationFightLayer.h"

#include "base/Chance.h"
#include "base/Clock.h"
#include "core/GlobalManager.h"
#include "core/SceneManager.h"
#include "model/battle/BattleTopics.h"
#include "model/city/CPlayersInfo.h"
#include "model/goods/SQLquery.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/pvp/OnlinePvp.h"
#include "net/ResultMap.h"
#include "net/commands/GuildWarCommands.h"
#include "net/commands/MapCommands.h"
#include "net/commands/PvpCommands.h"
#include "ui/layout/Pictures.h"
#include "world/city/HeadWords.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/entity/feedback/PlayerNameInfoWidget.h"

namespace oblin {
namespace {

constexpr int kTouchPriority = 1;
constexpr float kWalkSpeed = 180;
constexpr int kBusy = 1;
constexpr Frames kFireWall{"tb_900159", "900159", 1, 2, 0.3f};

/// Placement codes of the position message.
enum Placement { kWalk = 0, kPlaceAtOnce = 1, kSideAnnounced = 10 };

CurFacFightingInfo& war() {
    return *CurFacFightingInfo::getInstance();
}

CPlayersInfo& others() {
    return *CPlayersInfo::getInstance();
}

Player* otherPlayer(int uid) {
    return entities().getEntityFromTypeAndID<Player>(EntityType::OtherPlayer, uid);
}

Vec2 standingOf(const CPlayerInfo& other) {
    return {static_cast<float>(other.x), static_cast<float>(other.y)};
}

/// One position message with this value in one of its codes, which is 0 again afterwards.
void sendMove(int& code, int value) {
    // Since 0 is also kWalk, clearing the code keeps a later position message from repeating a
    // placement or a state.
    code = value;
    MapCommands::postMovePosProtocol();
    code = 0;
}

void sendState(int state) {
    sendMove(player().moveState, state);
}

void sendPlacement(int placement) {
    sendMove(player().moveFlag, placement);
}

}  // namespace

bool FactionFightingPreparationFightLayer::init() {
    if (!BaseGameLayer::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
    Chance::seed(Clock::seconds() + Chance::next());
    globals().inCity = true;
    globals().fightMode = FightMode::None;
    createMap(MapType::City, player().currentMapId);

    // The field and the side come first, because both placeHero() and raiseWalls() read them.
    field_ = warField(band());
    side_ = war().side;
    areaId_ = war().areaId;
    placeHero();
    // Without a hero the layer gives up before it has sent a request or registered an observer.
    if (!hero()) return false;

    GuildWarCommands::postFacFtingActivityEnd();
    const int countdownMinutes =
        SQLquery::getFactionFightingBaseInt(areaId_, SQLquery::BattlefieldColumn::CountDownTime);
    const WarTimeline timeline =
        warTimeline(war().secondsToCollisions, war().entryTime, Clock::seconds(), countdownMinutes);
    GuildWarCommands::postFacFtingGetEnemyList(areaId_);
    // A layer opened while the fighting is already on, as after a duel, goes straight to the open
    // field; otherwise the walls stand until CollisionsStarted arrives.
    if (timeline.stage == WarStage::Fighting) {
        markFightingStart();
    } else {
        raiseWalls();
    }

    observe(kPlayerMoved, &FactionFightingPreparationFightLayer::onPushPosResp);
    observe(kPlayersChanged, &FactionFightingPreparationFightLayer::onPushBroadcastResp);
    observe(kGuildWarEvent, &FactionFightingPreparationFightLayer::notifyCenterCallBack);
    observe(kPvpMatchFound, &FactionFightingPreparationFightLayer::handle_online_pvp_match);
    observe(kMapSwitchAnswered, &FactionFightingPreparationFightLayer::onCompleteSwitchScene);
    MapCommands::postPushPosProtocol();
    // Admits the players who are already listed. Later arrivals come through
    // onPushBroadcastResp(), which checks sets_.present so that nobody gets a second figure.
    playersRefresh();
    GuildWarCommands::postFacFtingBeKickOut();
    return true;
}

void FactionFightingPreparationFightLayer::placeHero() {
    const Vec2 start = field_.startOf(side_);
    Player* hero = nullptr;
    switch (war().fightResult) {
        case GuildWarFightResult::None:
            hero = createHero(start);
            // At first entry the view is centered across the whole field and takes only its height
            // from the hero. After a duel it is centered on him instead.
            if (hero) scrollMapPosition({field_.full.center().x, hero->position().y});
            break;
        case GuildWarFightResult::Won: hero = createHero(war().savedPosition); break;
        case GuildWarFightResult::Lost:
            backFromLostFight_ = true;
            hero = createHero(start);
            // A ghost or out of the war, as his lives will tell: until then nobody may be walked into.
            if (hero) hero->setFightingTimeState(kBusy);
            break;
    }
    if (!hero) return;
    if (war().fightResult != GuildWarFightResult::None) scrollMapPosition(hero->position());
    player().moveTarget = hero->position();
    // A winner is free again at once. A loser's state is announced only when onOwnLives() knows
    // whether he is a ghost or out.
    if (war().fightResult == GuildWarFightResult::Won) sendState(kWarFightOver);
    // The others place him at once, then learn his side.
    sendPlacement(kPlaceAtOnce);
    // Side 2 goes out as 12, and onPushPosResp() on the other clients subtracts the 10 again.
    sendPlacement(kSideAnnounced + side_);
}

void FactionFightingPreparationFightLayer::raiseWalls() {
    // The band's edges are set to his own half, while the flames of both walls are only pictures.
    // markFightingStart() must undo both.
    const Rect half = field_.halfOf(side_);
    setBandEdges(half.x, half.right());
    for (const auto* wall : {&field_.leftWall, &field_.rightWall}) {
        for (const Vec2 point : *wall) createUiFireWall(point);
    }
    GuildWarCommands::postFacFtingCollideStart();
}

Player* FactionFightingPreparationFightLayer::hero() const {
    return entities().getMe();
}

void FactionFightingPreparationFightLayer::onEnter() {
    BaseGameLayer::onEnter();
    // Whatever the last duel left behind would start the next one before its opponent is there.
    globals().pvpPeerReady = false;
    globals().pvpMatchResult = PvpMatchResult::None;
}

void FactionFightingPreparationFightLayer::visit(engine::Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    // Made before the figures are visited and drawn after them, so the words lie on top of the
    // whole layer.
    HeadWords words(*this);
    BaseGameLayer::visit(renderer, parentWorld);
    words.draw(renderer, parentWorld * transform());
}

void FactionFightingPreparationFightLayer::onEnterFinished() {
    MapCommands::postPushBroadcastPotocol();
}

// ---- Walking and colliding.

bool FactionFightingPreparationFightLayer::onTouchBegan(const engine::Touch& touch) {
    // A panel over the battlefield is asked after this layer.
    if (globals().openPanelCount > 0) return false;
    const Vec2 target = walk_.groundAt(touch.location);
    walk_.walkTo(target);
    walk_.markAt(target);
    return true;
}

void FactionFightingPreparationFightLayer::update(float dt) {
    BaseGameLayer::update(dt);
    Player* me = hero();
    if (!me) return;
    // Scrolling only while he walks leaves the view that placeHero() chose in place until he first
    // moves.
    if (me->isDoing(EntityActionType::Walk)) scrollMapPosition(me->position());
    if (!collisionPending_ && war().collisionsEnabled) collideWithOtherPlayerOnMove();
    // After a notice no other is sent for kCollisionPendingFrames updates, counting the one that
    // sent it. If no duel has come of it by then, collisions are tested again.
    if (collisionPending_ && ++pendingFrames_ >= kCollisionPendingFrames) {
        collisionPending_ = false;
        pendingFrames_ = 0;
    }
    walk_.arrive(*me);
}

void FactionFightingPreparationFightLayer::collideWithOtherPlayerOnMove() {
    const Player* me = hero();
    // Whoever is busy, as a ghost or out of the war, starts no duel.
    if (!me || me->getFightingTimeState() == kBusy) return;
    std::vector<WarFigure> figures;
    for (const auto& [uid, other] : others().players) {
        const Player* figure = otherPlayer(uid);
        // The place is the one in the player list, not where the figure is drawn in the middle of
        // a walk. A listed player without a figure is passed on too, marked as having none.
        figures.push_back(
            {uid, standingOf(other), figure != nullptr, figure && figure->getFightingTimeState() == kBusy});
    }
    const std::optional<int> opponent = pickCollision(me->getEntityRect(), figures, sets_);
    if (!opponent) return;
    // Recorded before the duel is asked for, from currentMapId, which is why
    // onCompleteSwitchScene() puts that back when leaving fails.
    player().previousMapId = player().currentMapId;
    GuildWarCommands::postFacFtingNoticeFight(*opponent, areaId_);
    collisionPending_ = true;
}

// ---- The others.

void FactionFightingPreparationFightLayer::playersRefresh() {
    const auto listed = others().players;  // a figure made may not change the list under the loop
    for (const auto& [uid, other] : listed) admit(uid, other);
}

void FactionFightingPreparationFightLayer::admit(int uid, const CPlayerInfo& other) {
    if (uid == player().uid) return;
    Player* figure =
        createPlayer(uid, PlayerEntityType{other.occupation}, EntityType::OtherPlayer, standingOf(other), false);
    if (!figure) return;
    // Only a figure that was really made counts as present, so a failed one can still be admitted
    // by a later arrival message.
    sets_.present.insert(uid);
    if (const WarStateLook* look = warStateLook(other.state)) showLook(*figure, uid, *look, true);
    // The enemy list and the figures can come in either order, so names are painted both here and
    // in onGetEnemyInfo().
    paintEnemyName(uid);
}

void FactionFightingPreparationFightLayer::showLook(Player& figure, int uid, const WarStateLook& look, bool arriving) {
    // The state of a player who is just being admitted may be an old one; looks without onArrival
    // are then passed over entirely, icons and sets included.
    if (arriving && !look.onArrival) return;
    // For a player already out, a look that spares the out leaves his ghost look and busy state
    // alone, though its icons still apply. The test needs sets_.out as it stood before this state,
    // so applyLook() comes last.
    if (!(look.sparesTheOut && sets_.out.contains(uid))) {
        if (look.ghostLook != Turn::Keep) figure.setUiBecomeGhost(look.ghostLook == Turn::On);
        if (look.busy != Turn::Keep) figure.setFightingTimeState(look.busy == Turn::On ? kBusy : 0);
    }
    if (look.fightingIcon == Turn::On) figure.createFightingIcon();
    if (look.fightingIcon == Turn::Off) figure.destroyFightingIcon();
    if (look.killedIcon) figure.createKilledIcon();
    applyLook(sets_, uid, look);
}

void FactionFightingPreparationFightLayer::paintEnemyName(int uid) {
    Player* figure = otherPlayer(uid);
    if (figure && sets_.enemies.contains(uid) && figure->getNameInfo()) {
        figure->getNameInfo()->setFirstLineInfoColor(kRed);
    }
}

void FactionFightingPreparationFightLayer::onPushPosResp(const NetworkState* state) {
    if (!state || !state->ok()) return;
    const int uid = others().lastUid;
    Player* figure = otherPlayer(uid);
    if (!others().players.contains(uid) || !figure) return;
    // A value of 12 means side 2 and paints the name red when the hero is on side 1. Values such
    // as 10 or 13 name no side and change nothing.
    const int placement = others().lastFlag;
    if (placement == kWalk) {
        figure->moveTo(kWalkSpeed, others().lastPosition);
    } else if (placement == kPlaceAtOnce) {
        figure->setPosition(others().lastPosition);
    } else if (const int side = placement - kSideAnnounced; (side == 1 || side == 2) && side != side_) {
        if (figure->getNameInfo()) figure->getNameInfo()->setFirstLineInfoColor(kRed);
    }
    // One message carries both a placement and a state, so the state is looked at whatever the
    // placement was.
    if (const WarStateLook* look = warStateLook(others().lastState)) showLook(*figure, uid, *look, false);
}

void FactionFightingPreparationFightLayer::onPushBroadcastResp(const NetworkState* state) {
    if (!state) return;
    const int uid = others().lastUid;
    if (state->code == kPlayerArrived) {
        const auto record = others().players.find(uid);
        if (record != others().players.end() && !sets_.present.contains(uid)) admit(uid, record->second);
    } else if (state->code == kPlayerLeft) {
        // The enemies and out sets keep him, so if he returns, his name is painted red again and
        // he is still known to be out. Erasing him from present is what lets admit() run for him
        // again.
        sets_.fighting.erase(uid);
        sets_.ghosts.erase(uid);
        entities().removeEntityFromTypeAndID(EntityType::OtherPlayer, uid);
        sets_.present.erase(uid);
    }
}

// ---- The war's news.

void FactionFightingPreparationFightLayer::notifyCenterCallBack(const NotifyData* notice) {
    if (!notice) return;
    switch (notice->type<GuildWarEvent>()) {
        case GuildWarEvent::CollisionsStarted:
            markFightingStart();
            // The answer comes back as an OwnLives event and ends in onOwnLives().
            GuildWarCommands::postFacFtingMyLifes(areaId_);
            break;
        case GuildWarEvent::Enemies:
            if (const auto* enemies = notice->as<FacFigEnemyInfo>()) onGetEnemyInfo(*enemies);
            break;
        case GuildWarEvent::OwnLives:
            if (const int* lives = notice->as<int>()) onOwnLives(*lives);
            break;
        default: break;
    }
}

void FactionFightingPreparationFightLayer::markFightingStart() {
    PvpCommands::postFacFtingReloadPlayersInfo();
    setBandEdges(field_.full.x, field_.full.right());
    // Does nothing when no walls were raised, as when init() calls this for a war already in its
    // fighting stage.
    destroyUiFireWall();
    GuildWarCommands::postFacFtingGetEnemyList(areaId_);
}

void FactionFightingPreparationFightLayer::onGetEnemyInfo(const FacFigEnemyInfo& enemies) {
    // A failed answer leaves the earlier set of enemies in force.
    if (enemies.result != 0) return;
    sets_.enemies = {enemies.enemyIds.begin(), enemies.enemyIds.end()};
    for (const int uid : sets_.enemies) paintEnemyName(uid);
}

void FactionFightingPreparationFightLayer::onOwnLives(int lives) {
    Player* me = hero();
    if (!me) return;
    if (lives == 0) {
        // Out of the war: whoever saw him fight or as a ghost sees him out.
        for (const int state : {kWarOut, kWarFightOver, kWarOut}) sendState(state);
        me->setFightingTimeState(kBusy);
        me->setUiBecomeGhost(true);
        me->createKilledIcon();
    } else if (std::exchange(backFromLostFight_, false)) {
        // The exchange has cleared the flag, so another answer about his lives does not begin a
        // new ghost time. Until ghostStep() ends it, kBusy keeps him out of collisions.
        me->setFightingTimeState(kBusy);
        me->setUiBecomeGhost(true);
        sendState(kWarGhost);
        schedule(&FactionFightingPreparationFightLayer::ghostStep);
        sendState(kWarFightOver);
        sendState(kWarGhost);
    }
}

void FactionFightingPreparationFightLayer::ghostStep(float dt) {
    ghostTime_ += dt;
    if (ghostTime_ < kGhostSeconds) return;
    // Back to zero, so that another ghost time would last its full length.
    ghostTime_ = 0;
    unschedule(&FactionFightingPreparationFightLayer::ghostStep);
    if (Player* me = hero()) {
        me->setFightingTimeState(0);
        me->setUiBecomeGhost(false);
    }
    sendState(kWarGhostOver);
}

void FactionFightingPreparationFightLayer::handle_online_pvp_match() {
    // war() outlives this layer, so placeHero() can put a winner back where the duel found him.
    if (const Player* me = hero()) war().savedPosition = me->position();
    // The peer's word that he is ready belongs to this duel only.
    globals().pvpPeerReady = false;
    PvpCommands::setPushGuildWarSync();
    sendState(kWarFightStarts);
    scenes().showScene(SceneType::GuildWarFight, {}, true);
}

void FactionFightingPreparationFightLayer::onCompleteSwitchScene(const NetworkState* state) {
    if (state && state->ok()) {
        // The war is marked as left only once the server has agreed; after a refusal he stays in
        // it on this map.
        war().inWar = false;
        return scenes().showScene(SceneType::MainCity);
    }
    // He stays on this map, so it is his map again for the next duel's way back.
    player().currentMapId = entryMapId();
    // A missing state is passed on as kUnknownFailure, so whoever waits for the answer gets one in
    // that case too.
    post(kFightLeaveAnswered, state ? *state : NetworkState{kUnknownFailure});
}

// ---- Fire walls.

void FactionFightingPreparationFightLayer::createUiFireWall(Vec2 point) {
    engine::Node* flame = addChild(loopingEffect(kFireWall));
    if (!flame) return;
    flame->setPosition(point);
    // Flames lower on the map get a higher z and are drawn in front: with a height of 400, y 100
    // gives 300 and y 250 gives 150.
    flame->setZ(static_cast<int>(band().height - point.y));
    walls_.push_back(flame);
}

void FactionFightingPreparationFightLayer::destroyUiFireWall() {
    // The list is emptied before the flames go, so no pointer to a removed flame stays in walls_
    // and a second call finds nothing to do.
    for (engine::Node* flame : std::exchange(walls_, {})) {
        flame->stopAllActions();
        flame->removeFromParent();
    }
}

}  // namespace oblin
