/*
 * Keeps the figures of the other players in the city, and everybody's war pets, in step with the
 * player list and the server's pushes. A push handler takes the player concerned from lastUid in
 * the shared CPlayersInfo, then admits, dismisses, moves or re-equips him. Pets are steered apart
 * from that: a timer sends each one that is out of place to a spot near its owner, where it sits
 * down. The hero's pet has its own timer, which checkMyWarPet turns on and off.
 */
#include "world/city/CityCrowd.h"

#include "model/city/CPlayersInfo.h"
#include "model/city/HudTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/settings/systemSettingInfo.h"
#include "world/entity/CWarPet.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/map/BaseGameLayer.h"

namespace oblin {
namespace {

constexpr float kLeash = 100;
constexpr float kSteeringSeconds = 0.5f;

CPlayersInfo& others() {
    return *CPlayersInfo::getInstance();
}

Player* otherPlayer(int uid) {
    return entities().getEntityFromTypeAndID<Player>(EntityType::OtherPlayer, uid);
}

CWarPet* petOf(const Player& owner) {
    // A pet's id is its owner's negated, so the pet of player 42 is -42 and no table of owners is
    // needed.
    return entities().getEntityFromTypeAndID<CWarPet>(EntityType::WarPet, -owner.getID());
}

Vec2 placeBehind(const Player& owner) {
    return owner.position() + owner.away(kLeash);
}

void sitDown(CWarPet& pet, const Player& owner) {
    pet.setEntityActionType(EntityActionType::Ready);
    pet.setFaceDirection(owner.getFaceDirection());
    pet.playPose(pose::kGuard);
}

// Whether the pet is in its place, where it then sits down.
bool settle(CWarPet& pet, const Player& owner) {
    if (pet.position() != placeBehind(owner)) return false;
    // Only a pet that was walking is seated; one already at rest keeps its pose instead of
    // starting it anew at every tick.
    if (pet.isDoing(EntityActionType::Walk)) sitDown(pet, owner);
    return true;
}

void steerPetOf(const Player& owner) {
    CWarPet* pet = petOf(owner);
    if (pet && !settle(*pet, owner)) pet->moveTo(placeBehind(owner));
}

}  // namespace

bool CityCrowd::init(BaseGameLayer& map) {
    map_ = &map;
    // Goes through the handler with the stored choice: it writes the same value back and creates
    // the hero's pet.
    onExchangeWarPetState(&player().warPet);
    playersRefresh();

    observe(kPlayerMoved, &CityCrowd::onPushPosResp);
    observe(kPlayersChanged, &CityCrowd::onPushBroadcastResp);
    observe(kTownPetChosen, &CityCrowd::onExchangeWarPetState);
    schedule(&CityCrowd::updateOtherWarPetPos, kSteeringSeconds);
    return true;
}

void CityCrowd::playersRefresh() {
    for (const auto& [uid, other] : others().players) admit(uid, other, false);
}

void CityCrowd::admit(int uid, const CPlayerInfo& other, bool hidden) {
    // The hero may be in the list too, but he has a figure of his own.
    if (uid == player().uid) return;
    dismiss(uid);  // the server may announce somebody who is here already
    Player* newcomer = map_->createPlayer(uid, PlayerEntityType{other.occupation}, EntityType::OtherPlayer,
                                          {static_cast<float>(other.x), static_cast<float>(other.y)}, false);
    if (!newcomer) return;
    // Must come before replacePet, which gives the pet its owner's visibility.
    newcomer->setPlayerDisappear(hidden);
    replacePet(*newcomer, other.pet, other.name);
}

void CityCrowd::dismiss(int uid) {
    if (!otherPlayer(uid)) return;
    entities().removeEntityFromTypeAndID(EntityType::OtherPlayer, uid);
    // The pet is a separate entity and would otherwise stay behind without an owner.
    entities().removeEntityFromTypeAndID(EntityType::WarPet, -uid);
}

void CityCrowd::replacePet(const Player& owner, int petId, std::string_view ownerName) {
    // The old pet goes first, because the new one takes the same id. A petId of 0 or less
    // therefore just removes it.
    entities().removeEntityFromTypeAndID(EntityType::WarPet, -owner.getID());
    if (petId <= 0) return;
    CWarPet* pet =
        map_->createWarPet(-owner.getID(), petId, ownerName, owner.getPlayerEntityType(), placeBehind(owner));
    if (!pet) return;
    pet->setWarPetDisappear(!owner.isVisible());
    sitDown(*pet, owner);
}

void CityCrowd::onPushPosResp(const NetworkState* state) {
    if (!state || !state->ok()) return;
    if (Player* walker = otherPlayer(others().lastUid)) walker->moveTo(others().lastPosition);
}

void CityCrowd::onPushBroadcastResp(const NetworkState* state) {
    if (!state) return;
    const int uid = others().lastUid;
    const auto record = others().players.find(uid);
    // Somebody who is no longer in the list is treated as having left, whatever the code says;
    // this also keeps the record below valid.
    if (state->code == kPlayerLeft || record == others().players.end()) return dismiss(uid);

    const CPlayerInfo& other = record->second;
    if (state->code == kPlayerArrived) {
        admit(uid, other, systemSettingInfo::getInstance()->hidesOthers);
    } else if (const Player* owner = otherPlayer(uid); owner && state->code == kPlayerChangedPet) {
        replacePet(*owner, other.pet, other.name);
    }
}

void CityCrowd::onExchangeWarPetState(const int* petId) {
    // A null petId means that no pet is chosen; the choice is stored even while the hero is not on
    // the map.
    player().warPet = petId ? *petId : 0;
    if (const Player* hero = entities().getMe()) replacePet(*hero, player().warPet, player().mainHero()->name);
}

// Starts the steering of the hero's pet when it is out of place, and stops it when the pet is in
// place or there is none. Asking through settle also seats a pet that has just arrived. The timer
// does not stop itself, so this must be called again to end it.
void CityCrowd::checkMyWarPet() {
    const Player* hero = entities().getMe();
    CWarPet* pet = hero ? petOf(*hero) : nullptr;
    if (!pet || settle(*pet, *hero)) return unschedule(&CityCrowd::updateWarPetPos);
    // Repeated calls during a walk leave the running timer alone.
    if (!isScheduled(&CityCrowd::updateWarPetPos)) schedule(&CityCrowd::updateWarPetPos, kSteeringSeconds);
}

void CityCrowd::updateWarPetPos() {
    if (const Player* hero = entities().getMe()) steerPetOf(*hero);
}

void CityCrowd::updateOtherWarPetPos() {
    for (const auto& owner : entities().getEntitysFromType<Player>(EntityType::OtherPlayer)) steerPetOf(*owner);
}

}  // namespace oblin
