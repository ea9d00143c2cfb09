#include "world/city/HeadWords.h"

#include <algorithm>

#include "model/player/CPersonalInfo.h"
#include "world/entity/EntityManager.h"

namespace oblin {
namespace {

constexpr EntityType kSpeakers[] = {EntityType::Me, EntityType::OtherPlayer, EntityType::Npc, EntityType::WarPet};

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
    for (const Words& each : words_) each.node->setVisible(true);
    std::ranges::stable_sort(
        words_, [](const Words& a, const Words& b) { return a.rank != b.rank ? a.rank < b.rank : a.depth < b.depth; });
    for (const Words& each : words_) {
        if (each.node->parent() && each.node->parent()->isShown()) {
            each.node->visit(renderer, parentWorld(*each.node, layer_, layerWorld));
        }
    }
}

}  // namespace oblin
