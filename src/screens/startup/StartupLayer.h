// The splash: the maker's picture fades out, and the next screen takes its place in the same scene.
#pragma once

#include "engine/scene/Layer.h"

namespace oblin {

class StartupLayer : public engine::Layer {
public:
    using NextScreen = std::function<void(engine::Node& scene)>;

    bool init(NextScreen next);

private:
    void showNext();

    NextScreen next_;
};

}  // namespace oblin
