/*
 * The stored target ties the walk together: walkTo sets it, arrive compares the hero's position
 * with it each frame, and stand clears it.
 */
#include "world/map/TouchWalk.h"

#include "model/player/CPersonalInfo.h"
#include "net/commands/MapCommands.h"
#include "world/entity/CTargetPoint.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/map/BaseGameLayer.h"

namespace oblin {

Vec2 TouchWalk::groundAt(Vec2 touch) const {
    // A scrolled map has a negative position: a touch at x 100 with the layer at -300 means x 400
    // on the map.
    return map_.layout().clampToBand(touch - map_.position());
}

void TouchWalk::walkTo(Vec2 target) {
    Player* hero = entities().getMe();
    if (!hero) return;
    // He is kept in the band, so he would never reach a place outside it.
    target_ = map_.layout().clampToBand(target);
    hero->moveTo(*target_);
    report(*target_);
}

void TouchWalk::markAt(Vec2 target) const {
    if (CTargetPoint* marker = map_.addChild(CTargetPoint::createTargetPoint(target))) {
        entities().registerEntity(EntityType::TargetPoint, marker);
    }
}

bool TouchWalk::arrive(Player& hero) {
    // An empty target equals no position, so a hero who walks without one does not arrive here.
    if (!hero.isDoing(EntityActionType::Walk) || hero.position() != target_) return false;
    stand(hero);
    return true;
}

void TouchWalk::stand(Player& hero) {
    target_.reset();
    hero.stopAllActions();
    hero.playPose(pose::kStand);
    hero.setEntityActionType(EntityActionType::Ready);
}

void TouchWalk::report(Vec2 target) {
    // The command takes no target of its own, so the target has to be stored before it is posted.
    player().moveTarget = target;
    MapCommands::postMovePosProtocol();
}

}  // namespace oblin
