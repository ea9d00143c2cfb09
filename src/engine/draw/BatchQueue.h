// Sorts the quads of a frame into as few draw calls as will give the same picture.
#pragma once

#include <span>
#include <vector>

#include "base/Color.h"
#include "base/Geometry.h"
#include "engine/draw/Material.h"

namespace oblin::engine {

struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color color;
};

// A new shape joins an earlier batch of its material when it overlaps nothing that was queued since. So the shadows,
// bars and names of a crowd share batches although each figure draws its own in turn.
class BatchQueue {
public:
    struct Batch {
        Material material;
        std::vector<Vertex> vertices;  // four to a quad
        std::vector<Rect> shapes;
        Rect bounds;
    };

    void add(const Material& material, std::span<const Vertex> vertices, const Rect& bounds);
    std::span<const Batch> batches() const { return {batches_.data(), used_}; }
    void clear();

private:
    Batch& batchFor(const Material& material, const Rect& bounds);

    std::vector<Batch> batches_;  // those past `used_` keep their memory for the next frame
    std::size_t used_ = 0;
};

}  // namespace oblin::engine
