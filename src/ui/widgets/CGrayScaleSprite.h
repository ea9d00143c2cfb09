// A sprite that shows in grey or in its plain colours. Either way it takes no notice of tint and opacity.
#pragma once

#include <string_view>

#include "engine/draw/Sprite.h"

namespace oblin {

class CGrayScaleSprite : public engine::Sprite {
public:
    // These start grey, and give null for a picture that is missing.
    static engine::Ref<CGrayScaleSprite> create(std::string_view pictureName);
    static engine::Ref<CGrayScaleSprite> createWithSpriteFrame(engine::FramePtr frame);

    CGrayScaleSprite() { setGrayState(); }
    bool initWithTexture(engine::TexturePtr texture, const Rect& rect) { return init(std::move(texture), rect); }

    void setGrayState();
    void setColorState();
};

}  // namespace oblin
