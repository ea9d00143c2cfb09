/*
 * Transforms quads into world coordinates, collects them in batches and sends these to OpenGL ES.
 * Drawing goes between beginFrame and endFrame, with pushes and pops of scissors and masks in
 * matching pairs. target_ describes where drawing goes: its size, clip and masks. The GL state is
 * set from it at flush time, so whatever changes it has to flush the queued quads first. drawInto
 * swaps in a target of its own for a while, which is how textures are painted in the middle of a
 * frame.
 */
#include "engine/draw/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/draw/Shader.h"
#include "engine/draw/Texture.h"

namespace oblin::engine {
namespace {

// 65536 possible indices at four corners a quad make 16384 quads.
constexpr std::size_t kMaxQuadsPerCall = 0x10000 / 4;  // indices have 16 bits
// Must match the stencil buffer's depth, GL_STENCIL_INDEX8 for textures.
constexpr int kStencilBits = 8;
// A little over a half: a picture of odd size sits exactly between two pixels, where rounding errors would shake it.
constexpr float kRoundingBias = 0.52f;

const Shader kPlainShader{"void main() { gl_FragColor = v_color; }"};
const Shader kTextureShader{"void main() { gl_FragColor = v_color * texture2D(u_texture, v_texCoord); }"};
// A discarded fragment does not reach the stencil test, so transparent parts of a picture leave
// the mask's bit unset.
const Shader kAlphaTestShader{R"(
uniform float u_alphaThreshold;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
    if (gl_FragColor.a <= u_alphaThreshold) discard;
})"};

const GLushort* quadIndices() {
    static const std::vector<GLushort> indices = [] {
        std::vector<GLushort> all(kMaxQuadsPerCall * 6);
        GLushort* next = all.data();
        for (std::size_t first = 0; first < kMaxQuadsPerCall * 4; first += 4) {
            // Two triangles over the corner order of Quad. When the last two corners are alike,
            // the second triangle has no area and disappears.
            for (const std::size_t corner : {0, 1, 2, 2, 1, 3}) *next++ = static_cast<GLushort>(first + corner);
        }
        return all;
    }();
    return indices.data();
}

GLenum glFactor(BlendFactor factor) {
    // In the order of BlendFactor, whose values are the indices.
    static constexpr std::array<GLenum, 7> kFactors{
        GL_ZERO, GL_ONE, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR, GL_DST_COLOR};
    return kFactors[static_cast<std::size_t>(factor)];
}

void enable(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

bool isPremultiplied(const Material& material) {
    // Plain colours count as premultiplied, and draw multiplies their colour to match.
    return !material.texture || material.texture->isPremultiplied();
}

// Backgrounds are the largest things drawn, and need not read what they cover.
bool isOpaque(const BatchQueue::Batch& batch) {
    // A blend or shader of the material's own rules this out, since its result cannot be told from
    // the texture and the colours.
    const auto& [texture, blend, shader] = batch.material;
    return !blend && !shader && (!texture || texture->isOpaque()) &&
           std::ranges::all_of(batch.vertices, [](const Vertex& vertex) { return vertex.color.a == 255; });
}

void applyBlend(const BatchQueue::Batch& batch) {
    const BlendFunc over{isPremultiplied(batch.material) ? BlendFactor::One : BlendFactor::SourceAlpha};
    const BlendFunc blend = batch.material.blend.value_or(over);
    enable(GL_BLEND, !isOpaque(batch));
    // Coverage always adds up the same way, which leaves a texture that was drawn into premultiplied.
    glBlendFuncSeparate(glFactor(blend.source), glFactor(blend.target), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void pointAttributesAt(const Vertex& first) {
    // These are addresses in the batch's own memory, not offsets into a buffer object, so the
    // vertices must stay in place until glDrawElements has returned.
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
    glVertexAttribPointer(Shader::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
    // GL_TRUE scales the bytes from 0..255 to 0..1 for the shader.
    glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
}

GLint whole(float pixels) {
    // 2.4 becomes 2 and 2.5 becomes 3.
    return static_cast<GLint>(std::floor(pixels + kRoundingBias));
}

// Redirects drawing into a texture for as long as it lives.
class TextureFramebuffer {
public:
    explicit TextureFramebuffer(Texture& texture) {
        // Remembered so that one texture can be painted while another one is being painted.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous_);
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        // Masks need stencil bits here too, and the stencil must be as large as the texture.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.width(), texture.height());
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.bind(), 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    ~TextureFramebuffer() {
        // Goes back first, because deleting a bound framebuffer would bind the default one.
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous_));
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &stencil_);
    }
    TextureFramebuffer(const TextureFramebuffer&) = delete;
    TextureFramebuffer& operator=(const TextureFramebuffer&) = delete;

private:
    GLint previous_ = 0;
    GLuint framebuffer_ = 0;
    GLuint stencil_ = 0;
};

}  // namespace

Renderer& Renderer::instance() {
    return *Singleton<Renderer>::getInstance();
}

void Renderer::beginFrame(Size design, int pixelWidth, int pixelHeight) {
    // Fields not named here take their defaults, so nothing of an earlier frame's scissors or
    // masks carries over.
    target_ = {.size = design, .pixels = {pixelWidth, pixelHeight}, .clip = {{}, design}};
    stats_ = {};
    // glClear obeys the scissor, so a leftover one has to be switched off before it.
    applyTarget();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::endFrame() {
    flush();
    check(target_.outerClips.empty() && target_.maskDepth == 0, "a scissor or a mask was not popped");
}

Image Renderer::readPixels() const {
    Image image(whole(target_.pixels.width), whole(target_.pixels.height));
    for (int row = 0; row < image.height; ++row) {
        // GL counts rows from the bottom and Image from the top. Quads still waiting in the queue
        // are not in the result, so flush through endFrame before reading.
        glReadPixels(0, image.height - 1 - row, image.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, row));
    }
    return image;
}

Vec2 Renderer::pixelScale() const {
    // Pixels for each unit: a target 640 units and 1280 pixels wide gives 2.
    return {target_.pixels.width / target_.size.width, target_.pixels.height / target_.size.height};
}

Affine Renderer::snapped(Affine world) const {
    // Only upright, unscaled pictures are moved to whole pixels, mirrored ones included; under
    // rotation or scaling the steps would show as jerks.
    if (std::abs(world.a) != 1 || std::abs(world.d) != 1 || world.b != 0 || world.c != 0) return world;
    const Vec2 scale = pixelScale();
    // At a scale of 2, an offset of 10.3 is 20.6 pixels, which becomes 21 and thus 10.5 units.
    world.tx = std::floor(world.tx * scale.x + kRoundingBias) / scale.x;
    world.ty = std::floor(world.ty * scale.y + kRoundingBias) / scale.y;
    return world;
}

bool Renderer::mayShow(const Rect& rect, const Affine& world, float margin) const {
    // The margin is in the node's own units and grows or shrinks with it. The test uses the
    // bounding box, so a rotated rectangle may pass although it lies just outside.
    const Rect grown{rect.x - margin, rect.y - margin, rect.width + 2 * margin, rect.height + 2 * margin};
    return world.bounds(grown).intersects(target_.clip);
}

void Renderer::draw(const Material& material, std::span<const Quad> quads, const Affine& world, Color color) {
    // Invisible quads are kept for a shader, which may ignore the colour, and for a mask, where
    // the shape counts.
    if (quads.empty() || (color.a == 0 && !material.shader && !target_.writingMask)) return;
    // A picture that shares a page is drawn from the page, so that it batches with the page's other pictures.
    const Texture::InPage* place = material.texture ? material.texture->inPage() : nullptr;
    const Material& drawn = place ? Material{place->page, material.blend, material.shader} : material;
    Vec2 texOrigin{0, 0};
    Vec2 texScale{1, 1};
    if (place) {
        const Size page = place->page->size();
        // On a page 1024 wide, a picture 128 wide at 256 has origin 0.25 and scale 0.125, so its
        // middle at 0.5 lands on 0.3125.
        texOrigin = {place->pixels.x / page.width, place->pixels.y / page.height};
        texScale = {place->pixels.width / page.width, place->pixels.height / page.height};
    }
    // Depends on the texture really drawn, hence after the change to the page. The colour has to
    // be of the same kind as the texture for applyBlend's factors to fit.
    if (isPremultiplied(drawn)) color = premultiplied(color);

    const Affine toWorld = snapped(world);
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec2 low{kFar, kFar};
    Vec2 high = -low;
    // The buffer is a member so that its memory is reused from call to call.
    scratch_.resize(quads.size() * 4);
    Vertex* next = scratch_.data();
    for (const Quad& quad : quads) {
        for (const Corner& corner : quad.corners) {
            const Vec2 at = toWorld.apply(corner.position);
            low = {std::min(low.x, at.x), std::min(low.y, at.y)};
            high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            const Vec2 texCoord{texOrigin.x + corner.texCoord.x * texScale.x,
                                texOrigin.y + corner.texCoord.y * texScale.y};
            *next++ = {at, texCoord, color};
        }
    }
    const Rect bounds{low, {high.x - low.x, high.y - low.y}};
    // The bounds cover the whole group of quads, so one visible quad keeps the others with it.
    if (bounds.intersects(target_.clip)) queue_.add(drawn, scratch_, bounds);
}

void Renderer::fillRect(const Rect& rect, const Affine& world, Color color) {
    draw({}, std::array{Quad::of(rect)}, world, color);
}

void Renderer::fillConvexPolygon(std::span<const Vec2> points, const Affine& world, Color color) {
    std::vector<Quad> fan;
    // Five points make three triangles, and fewer than three points make none, which draw ignores.
    // A hollow in the outline would be painted over, as the triangles share the first point.
    for (std::size_t i = 2; i < points.size(); ++i) {
        fan.push_back(Quad::triangle({points[0]}, {points[i - 1]}, {points[i]}));
    }
    draw({}, fan, world, color);
}

void Renderer::outlinePolygon(std::span<const Vec2> points, const Affine& world, Color color, float lineWidth) {
    std::vector<Quad> edges;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The remainder closes the outline from the last point to the first.
        const Vec2 next = points[(i + 1) % points.size()];
        const Vec2 along = (next - points[i]).normalized() * (lineWidth / 2);
        const Vec2 left{-along.y, along.x};
        // Shifted back by half the width, each edge fills the corner it starts from and leaves the next one free.
        const Vec2 from = points[i] - along;
        const Vec2 to = next - along;
        // With a line width of 2, the edge from (0, 0) to (10, 0) covers (-1, -1) to (9, 1).
        edges.push_back({{{from - left}, {to - left}, {from + left}, {to + left}}});
    }
    draw({}, edges, world, color);
}

void Renderer::pushScissor(const Rect& worldRect) {
    flush();
    target_.outerClips.push_back(target_.clip);
    // Intersecting means that an inner scissor cannot show more than the outer one.
    target_.clip = target_.clip.intersection(worldRect);
}

void Renderer::popScissor() {
    if (!check(!target_.outerClips.empty(), "no scissor to pop")) return;
    flush();
    target_.clip = target_.outerClips.back();
    target_.outerClips.pop_back();
}

void Renderer::replaceScissor(std::optional<Rect> worldRect) {
    flush();
    const Rect whole{{}, target_.size};
    // The clips saved by pushScissor stay as they are: this one ignores them, and the next
    // popScissor still brings back the last of them. Without a rectangle the whole target is open.
    target_.clip = whole.intersection(worldRect.value_or(whole));
}

// Each level of nesting has a stencil bit of its own, and a pixel is drawn where all of them are set.
void Renderer::pushMask(const std::function<void()>& drawMask, float alphaThreshold) {
    flush();
    if (check(target_.maskDepth < kStencilBits, "masks nest too deep")) {
        target_.writingMask = true;
        target_.alphaThreshold = alphaThreshold;
        applyTarget();
        // The clear goes through the stencil write mask that applyTarget has just set, so it wipes
        // this level's bit and leaves the outer masks alone.
        glClear(GL_STENCIL_BUFFER_BIT);
        drawMask();
        // The mask's quads must be submitted while writingMask is still set, or they would appear
        // as a picture.
        flush();
        target_.writingMask = false;
    }
    // Also raised when the mask was refused, so that the matching popMask finds its level; the
    // content then shows through the outer masks alone.
    ++target_.maskDepth;
}

void Renderer::popMask() {
    if (!check(target_.maskDepth > 0, "no mask to pop")) return;
    flush();
    // The bit stays in the buffer but is no longer compared, and the next mask at this depth
    // clears it.
    --target_.maskDepth;
}

void Renderer::drawInto(Texture& texture, Size size, const std::function<void()>& paint) {
    // What is queued belongs to the outer target and has to go out before the framebuffer changes.
    flush();
    const TextureFramebuffer framebuffer(texture);
    Target outer = std::exchange(target_, {.size = size, .pixels = texture.size(), .clip = {{}, size}});
    paint();
    // Comes before the outer target returns, as these quads need the texture's size and
    // framebuffer. The framebuffer object goes at the end of the scope, and the next flush sets
    // the outer viewport again.
    flush();
    target_ = std::move(outer);
}

void Renderer::applyTarget() const {
    glViewport(0, 0, whole(target_.pixels.width), whole(target_.pixels.height));

    enable(GL_SCISSOR_TEST, target_.clip != Rect({}, target_.size));
    if (const Rect& clip = target_.clip; clip.width > 0 && clip.height > 0) {
        const Vec2 scale = pixelScale();
        const GLint left = whole(clip.x * scale.x);
        const GLint bottom = whole(clip.y * scale.y);
        // The edges are rounded and not the width, so that clips which touch in units also touch
        // in pixels: 10.4 to 20.6 becomes 10 to 21, a width of 11.
        glScissor(left, bottom, whole(clip.right() * scale.x) - left, whole(clip.top() * scale.y) - bottom);
    } else {
        // An empty clip can have a negative size, which glScissor rejects, leaving the old
        // rectangle in force.
        glScissor(0, 0, 0, 0);
    }

    // At depth 2, bits 1 and 2 are taken, the next mask writes 4, and content is compared under 4
    // - 1 = 3. The limit keeps the compare mask at 0xFF from depth 8 on.
    const GLuint nextBit = 1U << std::min(target_.maskDepth, kStencilBits);
    enable(GL_STENCIL_TEST, target_.writingMask || target_.maskDepth > 0);
    glStencilMask(target_.writingMask ? nextBit : 0);
    // While a mask is written the test fails everywhere, so no colour appears, and the failure
    // action GL_REPLACE writes 0xFF through the one open bit. Otherwise a pixel passes where the
    // bits of the outer levels are all set.
    glStencilFunc(target_.writingMask ? GL_NEVER : GL_EQUAL, 0xFF, nextBit - 1);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
}

void Renderer::flush() {
    // The GL state is left untouched here, which is why beginFrame and pushMask call applyTarget
    // themselves before they clear.
    if (queue_.batches().empty()) return;
    applyTarget();
    for (const GLuint attribute : {Shader::kPosition, Shader::kColor, Shader::kTexCoord}) {
        glEnableVertexAttribArray(attribute);
    }
    for (const BatchQueue::Batch& batch : queue_.batches()) submit(batch);
    queue_.clear();
}

const Shader& Renderer::shaderFor(const Material& material) const {
    if (!material.texture) return kPlainShader;
    // The alpha test goes before the material's own shader. At a threshold of 1 or more it is
    // skipped and the full quads form the mask, as they do for plain colours.
    if (target_.writingMask && target_.alphaThreshold < 1) return kAlphaTestShader;
    return material.shader ? *material.shader : kTextureShader;
}

void Renderer::submit(const BatchQueue::Batch& batch) {
    // A batch whose shader cannot be used is left out, and the others are still drawn.
    if (!shaderFor(batch.material).use(target_.size.width, target_.size.height, target_.alphaThreshold)) return;
    if (batch.material.texture) batch.material.texture->bind();
    applyBlend(batch);
    const std::size_t total = batch.vertices.size() / 4;
    for (std::size_t first = 0; first < total; first += kMaxQuadsPerCall) {
        const auto count = static_cast<GLsizei>(std::min(total - first, kMaxQuadsPerCall));
        // Moving the attributes to the first vertex of each part lets every part use the same
        // indices from 0: 20000 quads go out as 16384 and 3616.
        pointAttributesAt(batch.vertices[first * 4]);
        glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, quadIndices());
        ++stats_.drawCalls;
        stats_.quads += count;
    }
}

}  // namespace oblin::engine
