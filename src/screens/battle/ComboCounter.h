// Counts the hits of the running chain at the right of the screen, and remembers the longest.
#pragma once

#include "engine/scene/Node.h"

namespace oblin {

class ComboCounter : public engine::Node {
public:
    static constexpr int kNumberTag = 999;

    bool init();

    // 0 hides the counter.
    void onUpdateSeriesAttack(int hits);
    int highest() const { return highest_; }

private:
    Node* splash_ = nullptr;
    Node* caption_ = nullptr;
    int highest_ = 0;
};

}  // namespace oblin
