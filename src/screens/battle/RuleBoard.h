// What the stage's pass rule shows at the top of the screen: the time left and the count of kills.
#pragma once

#include <array>

#include "engine/draw/SpriteFrame.h"
#include "model/battle/BattleTopics.h"
#include "ui/Screen.h"

namespace oblin {

// Minutes, seconds and hundredths; all 0 once the time has run out.
constexpr std::array<int, 3> clockParts(int centiseconds) {
    const int left = std::max(centiseconds, 0);
    const int seconds = left / kCentisecondsPerSecond;
    return {seconds / 60, seconds % 60, left % kCentisecondsPerSecond};
}

// The picture of one digit of the clock and the kill count.
std::string getPictureNoByNum(int digit);

class RuleBoard : public Screen<engine::Node> {
public:
    bool init();

private:
    using TwoDigits = std::array<engine::Sprite*, 2>;

    TwoDigits placeDigits(Node* panel, float tensX, float unitsX);
    void show(const TwoDigits& digits, int number);

    void onFightRuleInfo(const FightRuleData* rule);
    void updateLimtTime(const int* centiseconds);
    void updateKillNum(const KillCount* kills);
    void showLimtTime(int centiseconds);
    void showKills(const KillCount& kills);

    // The clock changes every frame, so it does not ask the catalogue.
    std::array<engine::FramePtr, 10> digitFrames_;
    Node* timePanel_ = nullptr;
    Node* killPanel_ = nullptr;
    std::array<TwoDigits, 3> clock_{};
    TwoDigits killed_{};
    TwoDigits target_{};
};

}  // namespace oblin
