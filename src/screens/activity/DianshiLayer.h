// The click stone: magic from a flask strikes a stone into coins. The server keeps every rule; the window shows the
// state it sent, asks for the four deeds and follows the flask as it fills and drains.
#pragma once

#include "ui/BaseGameUILayer.h"

namespace oblin {

struct Frames;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class DianshiLayer : public BaseGameUILayer {
public:
    static engine::Ref<DianshiLayer> CreaterLayer() { return engine::create<DianshiLayer>(); }
    bool init();

    // Shows the shared state and the tables' figures for it, and lets the flask follow.
    void updateUi();

private:
    void buildFlask();
    void buildFigures();
    void buildButtons();
    void moveFlask();
    void secsAddMagic(float dt);

    void buyMagic();
    void refreshStone();
    void topStone();
    void strike();

    void notifyGetInfo(const NetworkState* state);
    void notifyRenovate(const NetworkState* state);
    void notifyFull(const NetworkState* state);
    void notifyADD(const NetworkState* state);
    void notifyDianShi(const NetworkState* state);
    // The strike's effect, and that of a new stone.
    void showEffect_1();
    void showEffect_2();
    void showEffect(const Frames& frames);
    void FireMoveToFinishCallBack();

    engine::Label* magic_ = nullptr;
    engine::Label* purchasesLeft_ = nullptr;
    engine::Label* cost_ = nullptr;
    engine::Label* coins_ = nullptr;
    engine::Node* stencil_ = nullptr;
    engine::Node* surface_ = nullptr;
    engine::Sprite* stone_ = nullptr;
    engine::Sprite* word_ = nullptr;
    Button* strike_ = nullptr;
    int struckCoins_ = 0;
};

}  // namespace oblin
