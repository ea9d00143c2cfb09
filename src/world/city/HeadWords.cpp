#include "world/city/HeadWords.h"

#include <algorithm>

#include "model/player/CPersonalInfo.h"
#include "ui/Helper.h"
#include "world/entity/EntityManager.h"

namespace oblin {
namespace {

constexpr EntityType kSpeakers[] = {EntityType::Me, EntityType::OtherPlayer, EntityType::Npc, EntityType::WarPet};
// A word rises at most about a line and a half above its place, or it would seem to be somebody else's; in a thicker
// crowd it waits.
constexpr float kHighestRise = 40;
// Words whose boxes share less than this only touch at their blank edges.
constexpr float kOverlap = 3;

// On screen, through every node from the layer down to the node's parent.
Affine parentWorld(const engine::Node& node, const engine::Node& layer, const Affine& layerWorld) {
    std::vector<const engine::Node*> chain;
    for (const engine::Node* above = node.parent(); above && above != &layer; above = above->parent()) {
        chain.push_back(above);
    }
    Affine world = layerWorld;
    for (auto above = chain.rbegin(); above != chain.rend(); ++above) world = world * (*above)->transform();
    return world;
}

bool isIn(const engine::Node& node, const engine::Node& layer) {
    for (const engine::Node* above = node.parent(); above; above = above->parent()) {
        if (above == &layer) return true;
    }
    return false;
}

// On screen, the box around what the node and its children draw.
Rect inkBox(const engine::Node& node, const Affine& world) {
    Rect box = node.size().width > 0 && node.size().height > 0 ? world.bounds({{}, node.size()}) : Rect{};
    for (const engine::Node* child : node.children()) {
        if (!child->isVisible()) continue;
        const Rect inner = inkBox(*child, world * child->transform());
        if (inner.width <= 0 || inner.height <= 0) continue;
        if (box.width <= 0 || box.height <= 0) {
            box = inner;
            continue;
        }
        const float left = std::min(box.x, inner.x);
        const float bottom = std::min(box.y, inner.y);
        box = {left, bottom, std::max(box.right(), inner.right()) - left, std::max(box.top(), inner.top()) - bottom};
    }
    return box;
}

const Rect* covered(const std::vector<Rect>& taken, const Rect& box) {
    for (const Rect& other : taken) {
        const Rect shared = box.intersection(other);
        if (shared.width >= kOverlap && shared.height >= kOverlap) return &other;
    }
    return nullptr;
}

}  // namespace

HeadWords::Rank HeadWords::rankOf(EntityType type, int entityId) {
    switch (type) {
        case EntityType::Me: return Rank::Me;
        case EntityType::Npc: return Rank::Townspeople;
        case EntityType::WarPet: return entityId == -player().uid ? Rank::MyPet : Rank::OtherPlayers;
        default: return Rank::OtherPlayers;
    }
}

HeadWords::HeadWords(engine::Node& layer) : layer_(layer) {
    for (const EntityType type : kSpeakers) {
        for (const auto& entity : entities().getEntitysFromType<BaseGameEntity>(type)) {
            if (!isIn(*entity, layer)) continue;
            const Rank own = rankOf(type, entity->getID());
            for (const auto& [node, bubble] : entity->headWords()) {
                if (!node || !node->isVisible()) continue;
                words_.push_back({node, bubble ? Rank::Bubbles : own, entity->z()});
                node->setVisible(false);
            }
        }
    }
}

void HeadWords::draw(engine::Renderer& renderer, const Affine& layerWorld) {
    for (Words& each : words_) {
        each.node->setVisible(true);
        each.shown = each.node->parent() && each.node->parent()->isShown();
        if (each.shown) each.world = parentWorld(*each.node, layer_, layerWorld);
    }
    // The front first; an entity's own words keep their order, so that a name rises before the mark above it.
    std::ranges::stable_sort(
        words_, [](const Words& a, const Words& b) { return a.rank != b.rank ? a.rank > b.rank : a.depth > b.depth; });
    makeRoom();
    for (auto each = words_.rbegin(); each != words_.rend(); ++each) {
        if (each->shown) each->node->visit(renderer, each->world);
    }
}

void HeadWords::makeRoom() {
    const float screenTop = Helper::visibleSize().height;
    std::vector<Rect> taken;
    for (Words& each : words_) {
        if (!each.shown) continue;
        Rect box = inkBox(*each.node, each.world * each.node->transform());
        if (box.width <= 0 || box.height <= 0) continue;
        // Words over somebody at the edge of the screen move in to be read whole, and make room where they are then.
        const float across = Helper::acrossOntoScreen(box);
        box = box.moved({across, 0});
        each.world = Affine{1, 0, 0, 1, across, 0} * each.world;
        float rise = 0;
        const Rect* below = covered(taken, box);
        // Each word it meets lies higher than the one before, so this ends.
        while (below && rise <= kHighestRise) {
            rise = below->top() - box.y;
            below = covered(taken, box.moved({0, rise}));
        }
        if (below || rise > kHighestRise || (rise > 0 && box.top() + rise > screenTop)) {
            each.shown = false;
            continue;
        }
        taken.push_back(box.moved({0, rise}));
        each.world = Affine{1, 0, 0, 1, 0, rise} * each.world;
    }
}

}  // namespace oblin
