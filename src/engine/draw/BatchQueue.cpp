/*
 * Groups quads by material without changing what covers what. add() looks back from the newest
 * batch for one to join, and a batch in between that the new shape overlaps ends the search, since
 * the shape must be drawn after it.
 */
#include "engine/draw/BatchQueue.h"

#include <algorithm>

namespace oblin::engine {
namespace {

// These bound the search, so that queueing stays linear in the number of shapes.
constexpr std::size_t kMaxBatchesSkipped = 48;
// A batch stores up to 65 rectangles. The last one marks it as too full to test singly, and from
// then on its bounds alone decide.
constexpr std::size_t kMaxShapesTested = 64;

bool overlap(const Rect& a, const Rect& b) {
    // Shapes that merely share an edge do not overlap.
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

bool covers(const BatchQueue::Batch& batch, const Rect& bounds) {
    if (!overlap(batch.bounds, bounds)) return false;
    return batch.shapes.size() > kMaxShapesTested ||
           std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return overlap(shape, bounds); });
}

Rect around(const Rect& a, const Rect& b) {
    const Vec2 low{std::min(a.x, b.x), std::min(a.y, b.y)};
    return {low, {std::max(a.right(), b.right()) - low.x, std::max(a.top(), b.top()) - low.y}};
}

}  // namespace

void BatchQueue::add(const Material& material, std::span<const Vertex> vertices, const Rect& bounds) {
    Batch& batch = batchFor(material, bounds);
    batch.vertices.insert(batch.vertices.end(), vertices.begin(), vertices.end());
    if (batch.shapes.size() <= kMaxShapesTested) batch.shapes.push_back(bounds);
    batch.bounds = around(batch.bounds, bounds);
}

BatchQueue::Batch& BatchQueue::batchFor(const Material& material, const Rect& bounds) {
    for (std::size_t skipped = 0; skipped < std::min(used_, kMaxBatchesSkipped); ++skipped) {
        Batch& batch = batches_[used_ - 1 - skipped];
        // Tested before the overlap, as a shape may cover others of its own batch: its vertices go
        // in after theirs.
        if (batch.material == material) return batch;
        if (covers(batch, bounds)) break;
    }
    if (used_ == batches_.size()) batches_.emplace_back();
    Batch& fresh = batches_[used_++];
    fresh.material = material;
    // A reused batch still has its old bounds, which would otherwise grow into the new ones.
    fresh.bounds = bounds;
    return fresh;
}

void BatchQueue::clear() {
    for (Batch& batch : std::span(batches_).first(used_)) {
        batch.material = {};
        batch.vertices.clear();
        batch.shapes.clear();
    }
    used_ = 0;
}

}  // namespace oblin::engine
