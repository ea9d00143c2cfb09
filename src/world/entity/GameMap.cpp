/*
 * Holds the current map through one shared weak reference tied to its layer, replaced whenever
 * another map takes over.
 */
#include "world/entity/GameMap.h"

#include "base/Singleton.h"

namespace oblin {
namespace {

engine::Weak<GameMap>& currentMap() {
    return *Singleton<engine::Weak<GameMap>>::getInstance();
}

}  // namespace

GameMap* GameMap::current() {
    return currentMap();
}

void GameMap::becomeCurrentMap(engine::Node& layer) {
    layer_ = &layer;
    currentMap() = {this, &layer};
}

}  // namespace oblin
