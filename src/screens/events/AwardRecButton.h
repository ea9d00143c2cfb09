// One award in the award centre: its cell, the day it stands for, and its claim.
#pragma once

#include <functional>

#include "screens/events/ClaimButton.h"

namespace oblin {

// The kinds of award, and what the centre's tabs are told apart by.
enum class AwardKind { FirstLoginDay = 1, LastLoginDay = 7, ArenaDay = 10, Lucky = 11, Salary = 20, Online = 40 };

class AwardRecButton : public Screen<engine::Node> {
public:
    // The day's number for a login award, else 0.
    bool init(int kind, bool claimable, std::function<void()> claim, std::function<void(Vec2)> showDay);

    int kind() const { return kind_; }
    ClaimButton& claim() const { return *claim_; }
    // The quick glow of an online award that is due, started once.
    void showDue();
    void endDue();

private:
    int kind_ = 0;
    ClaimButton* claim_ = nullptr;
    engine::Node* due_ = nullptr;
};

}  // namespace oblin
