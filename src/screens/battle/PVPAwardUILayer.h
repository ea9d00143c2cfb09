// The panel that ends a fight between players: the banner of the win or the loss, the result text and, in the
// arenas, what was won. Two touches at least two seconds apart take the player out of the fight; left alone, it
// does so after twenty seconds.
#pragma once

#include "model/pvp/OnlinePvp.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class PVPAwardUILayer : public BaseGameUILayer {
public:
    // Where the panel leads when it closes.
    enum Mode {
        // Back to the previous map: the online PvP fight and the offline arena. The fight layer follows the switch.
        Arena = 0,
        // To the guild war's preparation scene.
        GuildWar = 1,
    };

    static constexpr float kArmingSeconds = 2;
    static constexpr float kSelfTouchSeconds = 10;

    // The record is copied. Null when a part cannot be built.
    static engine::Ref<PVPAwardUILayer> createUiByTag(const ArenaHandleData& record, int mode);
    bool init(const ArenaHandleData& record, int mode);

    bool onTouchBegan(const engine::Touch&) override;
    bool isArmed() const { return state_ == State::Armed; }

private:
    enum class State { Shown, Arming, Armed };

    void addAwardLines(engine::Node* backing);
    // A touch, or the panel's own every ten seconds.
    void takeTouch();
    void JiShiQi(float);
    void startTouchSchedule(float);
    void close();

    ArenaHandleData record_;
    Mode mode_ = Arena;
    State state_ = State::Shown;
};

}  // namespace oblin
