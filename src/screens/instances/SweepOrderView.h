// The right side of the sweep screen while no sweep runs: how many turns to order, and what one turn can give.
#pragma once

#include "model/sweep/SweepRules.h"
#include "ui/Screen.h"
#include "ui/kit/UiButton.h"

namespace oblin {

class TextFieldTTFWithCursor;

class SweepOrderView : public Screen<engine::Node> {
public:
    static constexpr int kUsualTurns = 4;
    enum class Tag {
        Spoils = 102,
        Awards = 109,
        Turns = 707,
        TurnsTail = 708,
        AllStamina = 709,
        UpperRule = 710,
        LowerRule = 711
    };

    bool init();

    void showTurns(int turns);
    void showAwards(const AwardItems& awards);
    void selectCounted();
    // While a sweep runs, its mode cannot change.
    void lockModes(bool locked);
    // Reads the player's order into the plan, and shows it when the stamina has cut it down.
    void updateHangUpType(SweepPlan& plan, int stamina);

    // Opens the keyboard for a touch on the input, and closes it for any other.
    void focusAt(Vec2 worldPoint);
    void closeKeyboard();

private:
    void buildModes();
    void buildInput();

    TextFieldTTFWithCursor* input_ = nullptr;
    engine::MenuItem* counted_ = nullptr;
    kit::UiRadioButton* modes_ = nullptr;
    Node* awards_ = nullptr;
};

}  // namespace oblin
