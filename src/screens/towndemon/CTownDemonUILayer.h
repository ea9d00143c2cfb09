// The town-demon ladder: chapters of up to five boss stages. The player pages between chapters, looks at a stage's
// record, champion and awards, fights its boss, and buys a reset of a stage that he has fought today.
#pragma once

#include "model/instance/TownDemonLadder.h"
#include "ui/Screen.h"

namespace oblin {

namespace engine {
class Label;
class Sprite;
}  // namespace engine
struct NetworkState;
class Button;
class LobbyLogin;

class CTownDemonUILayer : public ScreenLayer, public GameTipDelegate {
public:
    enum class Tag {
        Back = 1,
        Boss = 2,
        PreviousPage = 3,
        NextPage = 4,
        FirstAward = 5,
        FirstSlot = 8,
        FirstDigit = 13,
        Frame = 16,
        Record = 17,
        Champion = 18,
        SecondRecord = 19,
        FirstAwardIcon = 20,
        FirstHead = 23,
        BossFigure = 28,
        ChallengeCaption = 29,
        ResetCaption = 30,
        Stars = 31,
        BossName = 33,
    };

    static engine::Ref<CTownDemonUILayer> create() { return engine::create<CTownDemonUILayer>(); }
    bool init();

    void onButtondown(Node* button) override;

    TownDemonLadder::Place shownPlace() const { return place_; }
    bool isReady() const { return ready_; }

private:
    void initBg();
    void onGetEliteinsListCompleted(const NetworkState* state);
    void setLayerAndStage();
    void createLayerIndex();
    void initStage();
    void setStage();
    void setRecordLabel();
    void setAward();
    void setBoss();
    void setChallengeBtnText();

    void chooseSlot(int slot);
    void turnPage(int step);
    void showAwardTip(int index);
    void clickChallenge();
    void askToReset(int price);
    void onEliteinsReopneinsCompleted(const NetworkState* state);
    void onEnterEliteinsCompleted(const NetworkState* state);
    void onSwitchCJCompleted(const NetworkState* state);
    void leave();

    // The stage in the current slot, or null on an empty page.
    const CTownDemonStage* selected() const;
    std::vector<int> shownAwards() const;

    bool ready_ = true;  // no challenge or reset is waiting for its answer
    bool mayLeave_ = true;
    LobbyLogin* login_ = nullptr;
    TownDemonLadder::Place place_;
    engine::Sprite* selectedHead_ = nullptr;
    Button* previous_ = nullptr;
    Button* next_ = nullptr;
    engine::Sprite* frame_ = nullptr;
};

}  // namespace oblin
