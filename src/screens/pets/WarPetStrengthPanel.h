// The war pets' strengthening: ten stars a stage, lit by experience that coins or yuanbao buy, and a level-up to the
// next stage once all ten shine. The server rolls the experience and the lucky strikes.
#pragma once

#include "core/notify/Observing.h"
#include "ui/layout/Group.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class BaseGameUILayer;
struct NetworkState;

class WarPetStrengthPanel : public Observing<Group>, public ButtonDelegate {
public:
    static constexpr int kTag = 58;
    enum Tag {
        kHelp = 59,
        kCoins = 60,
        kYuanbao = 61,
        kStage = 64,
        kStar = 65,
        kWithCoins = 66,
        kWithYuanbao = 67,
        kProgressText = 1031,
        kLevelUp = 1032,
        kStrike = 1033
    };
    static constexpr int kFirstLitStar = 1000;
    static constexpr int kLevelUpKind = 3;
    static constexpr int kYuanbaoKind = 4;

    bool init(BaseGameUILayer* screen);

    void exchangeLevelUp();
    void showWallet();
    /// After the player agreed to spend on a level-up or a yuanbao strengthening.
    void spend(int kind);

    void onButtondown(engine::Node* button) override;

private:
    void initWarPetUp();
    void setWarPetUpInfo();
    void setProgress(int now, int full);
    static void shakeTheScreen();
    void onGetPetUpInfoCompleted(const NetworkState* state);
    void onStrengthenPetCompleted(const NetworkState* state);
    void onLevelPetCompleted(const NetworkState* state);
    void showBoomAni(std::string_view pictureName);

    BaseGameUILayer* screen_ = nullptr;
};

}  // namespace oblin
