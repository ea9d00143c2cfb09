// The battlefield of a guild-war area: the members of the two guilds walk it by touch, each side behind its fire wall
// until the collisions start; walking into a free enemy asks the server for a duel, and whoever comes back from one
// is a winner where it began, a ghost for a while at his side's start, or out of the war.
#pragma once

#include <vector>

#include "model/guildwar/WarRules.h"
#include "world/map/BaseGameLayer.h"
#include "world/map/TouchWalk.h"

namespace oblin {

struct CPlayerInfo;

class FactionFightingPreparationFightLayer : public BaseGameLayer {
public:
    static constexpr float kGhostSeconds = 20;
    /// Between two duel requests: the server's match may take a moment.
    static constexpr int kCollisionPendingFrames = 300;

    /// The map of the player's current map id. Null when his hero cannot be made.
    static engine::Ref<FactionFightingPreparationFightLayer> create() {
        return engine::create<FactionFightingPreparationFightLayer>();
    }
    bool init();

    bool onTouchBegan(const engine::Touch& touch) override;

    // ---- What the HUD reads.
    Player* hero() const;
    const WarSets& sets() const { return sets_; }
    const WarField& field() const { return field_; }
    std::size_t wallSprites() const { return walls_.size(); }

    // ---- Steps of the war, also run by its notifications.
    /// The walls fall and the whole band is walkable.
    void markFightingStart();
    /// Asks for a duel with the first free enemy under the hero.
    void collideWithOtherPlayerOnMove();
    /// Makes a figure for everyone the store lists.
    void playersRefresh();
    void createUiFireWall(Vec2 point);
    void destroyUiFireWall();
    void ghostStep(float dt);
    void onGetEnemyInfo(const FacFigEnemyInfo& enemies);

private:
    void update(float dt) override;
    void onEnter() override;
    void onEnterFinished() override;
    void visit(engine::Renderer& renderer, const Affine& parentWorld) override;

    void placeHero();
    void raiseWalls();
    void admit(int uid, const CPlayerInfo& other);
    void showLook(Player& figure, int uid, const WarStateLook& look, bool arriving);
    void paintEnemyName(int uid);
    void onOwnLives(int lives);

    void onPushPosResp(const NetworkState* state);
    void onPushBroadcastResp(const NetworkState* state);
    void notifyCenterCallBack(const NotifyData* notice);
    void handle_online_pvp_match();
    void onCompleteSwitchScene(const NetworkState* state);

    TouchWalk walk_{*this};
    WarField field_;
    WarSets sets_;
    std::vector<engine::Node*> walls_;
    int side_ = 0;
    int areaId_ = 0;
    float ghostTime_ = 0;
    int pendingFrames_ = 0;
    bool collisionPending_ = false;
    bool backFromLostFight_ = false;
};

}  // namespace oblin
