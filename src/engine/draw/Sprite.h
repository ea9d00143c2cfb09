// A node that shows one picture. Its size is the picture's before trimming, and its anchor starts at the centre.
#pragma once

#include <string_view>

#include "engine/draw/Material.h"
#include "engine/draw/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace oblin::engine {

class Sprite : public Node {
public:
    // Shows nothing until it is given a frame.
    bool init();
    // These fail for a null frame or texture and for a missing file. An empty rect stands for the whole picture.
    bool init(FramePtr frame);
    bool init(TexturePtr texture, const Rect& rect = {});
    bool init(std::string_view file, const Rect& rect = {});

    // The sprite takes the frame's size. Null shows nothing.
    void setFrame(FramePtr frame);
    const FramePtr& frame() const { return frame_; }
    const TexturePtr& texture() const { return material_.texture; }
    // Shows another part of the same texture, measured from its top left.
    void setTextureRect(const Rect& rect);
    Rect textureRect() const { return frame_ ? frame_->rect : Rect{}; }

    // Mirrors the picture within the sprite's own rectangle; children stay where they are.
    void setFlipX(bool flipped);
    void setFlipY(bool flipped);
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    void setBlend(std::optional<BlendFunc> blend) { material_.blend = blend; }
    std::optional<BlendFunc> blend() const { return material_.blend; }
    // Null gives the standard shader back.
    void setShader(const Shader* shader) { material_.shader = shader; }
    const Material& material() const { return material_; }
    // The part of the picture inside `part`, mirrored as the sprite is; both in the sprite's coordinates.
    Quad quadOf(const Rect& part) const;
    // From the picture's coordinates to the sprite's, and back.
    Vec2 mirrored(Vec2 point) const;

    void draw(Renderer& renderer, const Affine& world) override;

private:
    void updateQuad();

    FramePtr frame_;
    Material material_;
    Quad quad_{};
    bool flipX_ = false;
    bool flipY_ = false;
};

}  // namespace oblin::engine
