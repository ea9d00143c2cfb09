/*
 * Files each entity under its kind and then its id, holding a reference that keeps it alive while
 * its entry stands. Look-ups go through the two find overloads and add no kind, while registering
 * and removing index entities_ directly. Removal by id, by kind or of all ends in
 * removeFromParent, called once the entry has left the map.
 */
#include "world/entity/EntityManager.h"

#include "world/entity/CWarPet.h"
#include "world/entity/MessageDispatcher.h"
#include "world/entity/Player.h"

namespace oblin {

void EntityManager::purgeSharedEntityManager() {
    EntityManager& manager = *instance();
    manager.removeAllEntitys();
    manager.myId_ = -1;
    manager.shared = {};
    // Comes last, so that messages queued during the removals are dropped too.
    MessageDispatcher::instance()->clear();
}

void EntityManager::registerEntity(EntityType type, BaseGameEntity* entity) {
    if (!entity) return;
    entities_[type][entity->getID()] = entity;
    if (type == EntityType::Me) myId_ = entity->getID();
}

Player* EntityManager::getMe() const {
    return getEntityFromTypeAndID<Player>(EntityType::Me, myId_);
}

CWarPet* EntityManager::getWarPet() const {
    return getEntityFromTypeAndID<CWarPet>(EntityType::WarPet, -myId_);
}

std::vector<engine::Ref<BaseGameEntity>> EntityManager::getAllEntitys() const {
    std::vector<engine::Ref<BaseGameEntity>> snapshot;
    for (const auto& [type, ofType] : entities_) {
        for (const auto& [id, entity] : ofType) snapshot.push_back(entity);
    }
    return snapshot;
}

void EntityManager::removeEntityFromID(int id) {
    // Two kinds may hold the same id, so each is tried. Their keys exist already, so indexing
    // inserts nothing during the loop.
    for (const auto& [type, ofType] : entities_) removeEntityFromTypeAndID(type, id);
}

// Entities leave the registry first, so that whatever their going sets off no longer finds them.
void EntityManager::removeEntityFromTypeAndID(EntityType type, int id) {
    if (const auto entry = entities_[type].extract(id)) entry.mapped()->removeFromParent();
}

void EntityManager::removeEntityFromType(EntityType type) {
    // The exchanged map lives until the loop ends, and an entity registered meanwhile stays in the
    // registry.
    for (const auto& [id, entity] : std::exchange(entities_[type], {})) entity->removeFromParent();
}

void EntityManager::removeAllEntitys() {
    for (const auto& [type, ofType] : entities_) removeEntityFromType(type);
}

const EntityManager::EntitiesById& EntityManager::entitiesOf(EntityType type) const {
    static const EntitiesById kNone;
    const auto found = entities_.find(type);
    return found == entities_.end() ? kNone : found->second;
}

BaseGameEntity* EntityManager::find(int id) const {
    for (const auto& [type, ofType] : entities_) {
        // For an id held by two kinds the lower EntityType value wins, so Me comes before Monster.
        if (const auto found = ofType.find(id); found != ofType.end()) return found->second;
    }
    return nullptr;
}

BaseGameEntity* EntityManager::find(EntityType type, int id) const {
    const EntitiesById& ofType = entitiesOf(type);
    const auto found = ofType.find(id);
    return found == ofType.end() ? nullptr : found->second.get();
}

}  // namespace oblin
