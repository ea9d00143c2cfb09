// The right half of a victory screen: three panels that slide in and are then filled in step by step.
#pragma once

#include <deque>
#include <functional>

#include "model/battle/FightResults.h"
#include "ui/Screen.h"

namespace oblin {

class MyActionSprite;

// Stops the tally's sound before, so that quick steps do not pile up.
void valueSoundCallback(std::string_view name);

class ResultTally : public Screen<engine::Node> {
public:
    static constexpr int kLandingEffectTag = 9999;

    // `finished` is called when the last award has landed.
    bool init(std::function<void()> finished);

    // Slides the empty panels in. The last one posts kResultScreenReady.
    void showPassEvaluate();
    void start(const InstSucceedMsg& result);

private:
    enum class Step { Evaluation, Stars, Currencies, Cells };

    void showPassScore();
    void showPassAward();

    void showUIScheule();
    void showEvaluation();
    // False when there was none left.
    bool showNextStar();
    void showCurrencies();
    void showPassStageVaule();
    void startPropertyAction();
    void PropertyActionEnd(Vec2 landing);

    std::function<void()> finished_;
    InstSucceedMsg result_;
    std::deque<engine::Ref<MyActionSprite>> waitingCells_;
    Node* evaluation_ = nullptr;
    Node* stars_ = nullptr;
    Node* awards_ = nullptr;
    Step step_ = Step::Evaluation;
    int starsShown_ = 0;
};

}  // namespace oblin
