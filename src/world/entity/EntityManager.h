// The registry of the entities on the current map, by kind and id. It keeps them alive.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/Singleton.h"
#include "world/entity/BaseGameEntity.h"

namespace oblin {

class CWarPet;
class Player;

class EntityManager {
public:
    // Counters that all players, or all monsters, of a map have in common.
    struct Shared {
        std::int64_t lastAttackFrame = 0;
        std::int64_t lastMoraleTick = 0;
        int invincibleFrames = 0;
        int monsterComboFrames = 0;
    };

    static EntityManager* instance() { return Singleton<EntityManager>::getInstance(); }
    // Removes every entity, and forgets "me", the shared counters and the delayed messages.
    static void purgeSharedEntityManager();

    // Under its current id, in place of an entry with the same.
    void registerEntity(EntityType type, BaseGameEntity* entity);

    // ---- Look-ups give null for a missing entity, and for one that is no T.
    Player* getMe() const;
    CWarPet* getWarPet() const;
    template <class T = BaseGameEntity>
    T* getEntityFromID(int id) const {
        return dynamic_cast<T*>(find(id));
    }
    template <class T = BaseGameEntity>
    T* getEntityFromTypeAndID(EntityType type, int id) const {
        return dynamic_cast<T*>(find(type, id));
    }

    // ---- Snapshots in the order of the ids: entities may come and go while one is walked.
    template <class T = BaseGameEntity>
    std::vector<engine::Ref<T>> getEntitysFromType(EntityType type) const {
        std::vector<engine::Ref<T>> snapshot;
        snapshot.reserve(count(type));
        for (const auto& [id, entity] : entitiesOf(type)) {
            if (T* wanted = dynamic_cast<T*>(entity.get())) snapshot.emplace_back(wanted);
        }
        return snapshot;
    }
    std::vector<engine::Ref<BaseGameEntity>> getAllEntitys() const;
    std::size_t count(EntityType type) const { return entitiesOf(type).size(); }

    // ---- Removing also takes the entity out of its parent.
    void removeEntityFromID(int id);
    void removeEntityFromTypeAndID(EntityType type, int id);
    void removeEntityFromType(EntityType type);
    void removeAllEntitys();
    void fini() { removeAllEntitys(); }

    Shared shared;

private:
    using EntitiesById = std::map<int, engine::Ref<BaseGameEntity>>;

    const EntitiesById& entitiesOf(EntityType type) const;
    BaseGameEntity* find(int id) const;
    BaseGameEntity* find(EntityType type, int id) const;

    std::map<EntityType, EntitiesById> entities_;
    int myId_ = -1;
};

inline EntityManager& entities() {
    return *EntityManager::instance();
}

}  // namespace oblin
