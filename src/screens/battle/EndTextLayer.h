// Stamps its words over a darkened fight when the last boss has fallen, posts kEndTextsStamped and removes itself.
#pragma once

#include "engine/scene/Layer.h"

namespace oblin {

class EndTextLayer : public engine::Layer {
public:
    bool init();

private:
    void stampNext();
    void close();

    std::size_t next_ = 0;
};

}  // namespace oblin
