// The walkable city: its map and two gates, and the hero's walks, by touch or by the task shortcut. The townspeople,
// the crowd, the tasks and the pop-up queue are parts of their own.
#pragma once

#include "world/map/BaseGameLayer.h"
#include "world/map/TouchWalk.h"

namespace oblin {

class CityCrowd;
class CTeleport;
class PopUpQueue;

class MainGameLayer : public BaseGameLayer {
public:
    // The city of the player's current map id. Null when his hero cannot be made.
    static engine::Ref<MainGameLayer> createMainCity() { return engine::create<MainGameLayer>(); }
    bool init();

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void update(float dt) override;
    void reorderZ() override;
    void visit(engine::Renderer& renderer, const Affine& parentWorld) override;
    void onEnter() override;
    void onEnterFinished() override;
    void onExit() override;
    void onDispose() override;

    CTeleport* createTeleport(int npcType, int tag, std::string_view animation);
    void listen();

    // ---- Walking.
    void moveComlplete(Vec2 place);
    void talkAt(Vec2 place);
    void exchangePlayerToReady();
    // 1 halts the hero.
    void exchangePlayerState(const int* halt);
    void onShakeScreen();

    // ---- Walks that the task shortcut starts.
    void gotoNPCForTaskCallback(const NotifyData* npcId);
    void autoSearchInst();
    void autoWalk(Vec2 target, int finalCityId);
    void autoSearchWorldMap(int cityId);
    void onTaskInfoCompleted(const NetworkState* state);
    void createAutoRunLabel();
    // Whether it was showing.
    bool removeAutoRunLabel();
    void endAutoWalk();

    // ---- Leaving by a gate.
    void enterInstSlect();
    void leaveByWorldGate();
    // Until the panel that a gate has opened is closed.
    void holdPopUps();
    void onSwitchCJCompleted(const NetworkState* state);

    // A walk is under way that goes on in another city.
    static inline bool autoSearch_ = false;

    // These end when the layer leaves the stage: its scene may outlive that, and must not answer for the next.
    Subscriptions onStage_;
    Node* parts_ = nullptr;
    CityCrowd* crowd_ = nullptr;
    PopUpQueue* popUps_ = nullptr;

    CTeleport* instanceGate_ = nullptr;
    CTeleport* worldGate_ = nullptr;
    engine::Weak<Node> autoRunLabel_;
    TouchWalk walk_{*this};
    int cityId_ = 0;
    bool choosingWay_ = false;
    bool isLeaving_ = false;  // the server has been asked for another map, or has granted it
};

}  // namespace oblin
