// The offline arena's fight: the hero against the computer's copy of a stored rival, on one window's width of
// ground. The first to fall loses, and so does the hero when the time runs out. The outcome goes to the server,
// whose awards the HUD shows.
#pragma once

#include "world/battle/FightingGameLayer.h"

namespace oblin {

class Monster;
struct ArenaEnemyRetInfo;

class ZXVsLXFightLayer : public FightingGameLayer {
public:
    static constexpr int kTimeLimit = 18000;  // centiseconds
    static constexpr Vec2 kHeroStart{150, 200};
    static constexpr Vec2 kRivalStart{700, 200};

    static engine::Ref<ZXVsLXFightLayer> create() { return engine::create<ZXVsLXFightLayer>(); }
    // False without a hero, or for a rival whose class has no body.
    bool init();

    Monster* rival() const { return rival_; }
    bool hasEnded() const { return ended_; }

protected:
    void update(float dt) override;
    void preloadRes() override;
    void onExit() override;
    void onDispose() override;

private:
    bool createAIPlayer(const ArenaEnemyRetInfo& answer);
    void initAI();
    void checkFightStatus();
    void fallHero();
    void fallRival();
    void keepRivalInBand();

    Monster* rival_ = nullptr;
    bool ended_ = false;
};

}  // namespace oblin
