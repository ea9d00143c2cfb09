// The war pets' five elements: their levels, the locks that keep an element out of a training, and the three ways of
// training, which the server rolls.
#pragma once

#include "core/notify/Observing.h"
#include "ui/layout/Group.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

class BaseGameUILayer;
struct NetworkState;

class WarPetTrainingPanel : public Observing<Group>, public ButtonDelegate, public GameTipDelegate {
public:
    static constexpr int kTag = 25;
    enum Tag { kFirstElement = 26, kNoneElement = 31, kYuanbao = 32, kFirstTraining = 33, kLock = 36, kUnlock = 37 };
    static constexpr int kFirstLockMark = 38;
    static constexpr int kFirstLevel = 43;
    static constexpr int kFirstCount = 48;
    static constexpr int kFirstMaterial = 51;
    static constexpr int kHelp = 57;
    /// The user data of the flights, which a tab change removes.
    static constexpr int kFlightMark = 1000;

    bool init(BaseGameUILayer* screen);

    /// Asks for the elements and materials.
    void exchangeTrain();
    /// After the player agreed to spend on the training of that kind (0-2).
    void postTrainPetProtocol(int kindIndex);
    void showYuanbao();

    void onButtondown(engine::Node* button) override;

private:
    void onGetPetTrainInfoCompleted(const NetworkState* state);
    void setWarPetTrainInfo();
    void refreshWarPetTrain();
    void showFiveAttTips(int element, Vec2 at);
    void setLock(bool locked);
    void askToTrain(int kind);
    void onTrainPetCompleted(const NetworkState* state);
    void fly();
    static void showFirstAni(engine::Node& owner);
    static void showSecondAni(engine::Node& owner, Vec2 target);
    static void showThirdAni(engine::Node& owner, Vec2 target);

    BaseGameUILayer* screen_ = nullptr;
    int tipElement_ = 0;
    Vec2 target_;
};

}  // namespace oblin
