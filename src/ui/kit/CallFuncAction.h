// An action that calls back once a frame for as long as it lasts.
#pragma once

#include "engine/action/Action.h"

namespace oblin::com::tavelin {

class CallFuncAction : public engine::IntervalAction<CallFuncAction> {
public:
    CallFuncAction(float duration, std::function<void()> callback)
        : IntervalAction(duration), callback_(std::move(callback)) {}

    static engine::ActionPtr create(float duration, std::function<void()> callback) {
        return std::make_shared<CallFuncAction>(duration, std::move(callback));
    }

private:
    void update(float) override {
        if (callback_) callback_();
    }

    std::function<void()> callback_;
};

}  // namespace oblin::com::tavelin
