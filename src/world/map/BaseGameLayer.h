// The base of every layer that is played on: the map and its camera, the entities' depth order, the heartbeat, and
// the server news that the city and the fights treat alike. Entities are its children.
#pragma once

#include <span>
#include <string_view>

#include "core/notify/Observing.h"
#include "engine/scene/Layer.h"
#include "world/entity/EntityTypes.h"
#include "world/entity/GameMap.h"
#include "world/map/MapLayout.h"
#include "world/map/MapScenery.h"

namespace oblin {

class CWarPet;
class Player;

// A subclass's init, update, onEnter, onExit and onDispose each call the one here.
class BaseGameLayer : public Observing<engine::Layer>, public GameMap {
public:
    bool init();

    // ---- Map. A new one takes the place of the old, and its band is as wide as it is.
    void createMap(MapType type, int id);
    void createInstanceMap(MapType type, int instanceId, int stage);
    void removeInstanceMap();
    // The container of the ground pictures; null without a map.
    Node* midLayer() const { return map_ ? map_->ground() : nullptr; }

    const MapLayout& layout() const { return layout_; }
    const Rect& band() const { return layout_.band; }
    // Keeps the band's bottom and height.
    void setBandEdges(float left, float right);
    void keepInBand(Node& entity) const { entity.setPosition(layout_.clampToBand(entity.position())); }

    int getMinPosByIndex(int section) const { return layout_.sectionLeft(section); }
    int getMaxPosByIndex(int section) const { return layout_.sectionRight(section); }
    Vec2 getMonsterBornPoint(int section, int slot) const { return layout_.monsterBornPoint(section, slot); }
    Vec2 getPlayerBornPoint(int slot, BornFormation formation) const {
        return layout_.playerBornPoint(slot, formation);
    }

    // ---- Camera: at once, or one small step at a time.
    void scrollMapPosition(Vec2 feet) { setPosition(layout_.cameraOn(feet)); }
    void scrollMapPositionBySize(Vec2 feet);
    bool isCameraSettled() const { return cameraSettled_; }

    void shake(float amplitude, float duration);
    void shakes(std::span<const float> amplitudes, std::span<const float> durations) override;
    // The usual three quick jolts.
    void shakeScreen();
    // Zooms toward the side that `direction`, 1 or -1, names. A scale of 1 undoes it.
    void scaleMap(int direction, float duration, float scale) override;

    // ---- Entities. Each is registered, placed and added; null when it cannot be made.
    virtual Player* createPlayer(int id, PlayerEntityType occupation, EntityType type, Vec2 position, bool flipped);
    Player* createPlayer(int id, std::string_view animation, EntityType type, PlayerEntityType occupation,
                         Vec2 position, bool flipped);
    // The logged-in player's main hero.
    Player* createHero(Vec2 position, bool flipped = false);
    // `entityId` is minus the owner's id.
    virtual CWarPet* createWarPet(int entityId, int petId, std::string_view ownerName, PlayerEntityType occupation,
                                  Vec2 position);
    // Who stands lower is drawn in front.
    virtual void reorderZ();

    // The player's map id when the layer came on stage.
    int entryMapId() const { return entryMapId_; }

    // After a lost connection. Whatever the servers answer, or if they never do, the way ends at the server list:
    // a world without its server has nothing left to offer.
    void logInAgain();

protected:
    // Runs when the layer comes on stage.
    virtual void preloadRes() {}

    // Orders the entities and keeps the hero in the band. The heartbeat goes on when this is unscheduled.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;
    void onDispose() override;

    void unsettleCamera() { cameraSettled_ = false; }
    // Makes the present view the one that the end of a zoom returns to.
    void rememberBasePosition() { basePosition_ = position(); }

private:
    void buildMap(MapType type, const MapPictures& pictures);
    void countHeartbeat(float dt);
    void releaseWorld();

    void notifyCenterCallBack(const NotifyData* notice);
    void newGuideCallBack(const NotifyData* guide);
    void onPushCompleteUInfoChageResp(const NotifyData* change);
    void onLoginCallback(const NetworkState* state);
    void onOperRolesCompleted(const NetworkState* state);
    void backToLogin();

    MapScenery* map_ = nullptr;
    MapLayout layout_;
    Vec2 basePosition_;
    double sinceHeartbeat_ = 0;
    int entryMapId_ = 0;
    bool cameraSettled_ = true;
    bool exiting_ = false;
};

}  // namespace oblin
