// The red dots on the function buttons: they follow the server's word on what waits behind each.
#pragma once

#include "core/notify/Observing.h"
#include "engine/scene/Node.h"

namespace oblin {

class FunctionButtons;
enum class WaitingAward;

class FunctionDots : public Observing<engine::Node> {
public:
    // The buttons are a sibling.
    bool init(const FunctionButtons* buttons);

    void showAwardEffect(bool shown);
    void showActivityEffect(bool shown);
    void showEmailEffect(bool shown);
    void showDoneTaskEffect(bool shown);

private:
    void observeAwards();
    void markAward(WaitingAward award, bool waiting);
    void showDot(int functionId, bool shown);

    const FunctionButtons* buttons_ = nullptr;
};

}  // namespace oblin
