// Draws batched quads with OpenGL ES 2.0. The window's framebuffer needs a stencil buffer for masks.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/draw/BatchQueue.h"
#include "engine/draw/Image.h"
#include "engine/draw/Material.h"
#include "engine/draw/Quad.h"

namespace oblin::engine {

class Renderer {
public:
    struct Stats {
        int drawCalls = 0;
        int quads = 0;
    };

    static Renderer& instance();

    // Clears the window to black and stretches the design size over it.
    void beginFrame(Size design, int pixelWidth, int pixelHeight);
    void endFrame();
    // Of the frame being drawn, or of the last one.
    const Stats& stats() const { return stats_; }
    // The frame just drawn; call it before the buffers are swapped.
    Image readPixels() const;
    // Pixels to a point of what is being drawn into; between frames, of the window.
    Vec2 pixelScale() const;

    // False when nothing within `margin` of the rectangle can be seen, so costly work on it may be skipped.
    bool mayShow(const Rect& rect, const Affine& world, float margin) const;

    // The colour has straight alpha. Quads that are neither scaled nor turned land on whole pixels, to stay sharp.
    void draw(const Material& material, std::span<const Quad> quads, const Affine& world, Color color);
    void fillRect(const Rect& rect, const Affine& world, Color color);
    void fillConvexPolygon(std::span<const Vec2> points, const Affine& world, Color color);
    void outlinePolygon(std::span<const Vec2> points, const Affine& world, Color color, float lineWidth = 1);

    // Until the matching pop, nothing is drawn outside the rectangle (in world points) or outside those around it.
    void pushScissor(const Rect& worldRect);
    void popScissor();
    // Takes the place of the scissor in force, whatever that is; none lets everything through.
    void replaceScissor(std::optional<Rect> worldRect);

    // Until the matching pop, nothing is drawn where `drawMask` drew nothing. With a threshold below 1, only pixels of
    // a greater alpha count as drawn. Masks nest eight deep.
    void pushMask(const std::function<void()>& drawMask, float alphaThreshold = 1);
    void popMask();

    // What `paint` draws goes into the texture, bottom row first, which stands for `size` points. Works inside and
    // outside a frame.
    void drawInto(Texture& texture, Size size, const std::function<void()>& paint);

private:
    struct Target {
        Size size{1, 1};
        Size pixels{1, 1};
        Rect clip;
        std::vector<Rect> outerClips;
        int maskDepth = 0;
        bool writingMask = false;
        float alphaThreshold = 1;
    };

    Affine snapped(Affine world) const;
    void flush();
    void submit(const BatchQueue::Batch& batch);
    const Shader& shaderFor(const Material& material) const;
    void applyTarget() const;

    Target target_;
    BatchQueue queue_;
    std::vector<Vertex> scratch_;
    Stats stats_;
};

}  // namespace oblin::engine
