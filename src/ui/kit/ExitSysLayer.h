// A layer that calls back on the back key.
#pragma once

#include "engine/scene/Layer.h"

namespace oblin::com::tavelin {

class ExitSysLayer : public engine::Layer {
public:
    static engine::Ref<ExitSysLayer> layerWithTarget(std::function<void()> callback) {
        return engine::create<ExitSysLayer>(std::move(callback));
    }
    explicit ExitSysLayer(std::function<void()> callback) : callback_(std::move(callback)) { setBackKeyEnabled(true); }

    void onBackKey() override {
        if (callback_) callback_();
    }

private:
    std::function<void()> callback_;
};

}  // namespace oblin::com::tavelin
