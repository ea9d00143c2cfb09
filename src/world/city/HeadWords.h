// The words over the heads of the city: names, titles, task marks and the pets' bubbles. They are drawn after every
// body, so that nobody who walks in front of a townsperson hides his name, and in an order that keeps the player's own
// hero and the townspeople readable over a crowd of other players. Words that would cover words nearer the front rise
// above them; those that find no room in a thick crowd wait until it thins.
#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "world/entity/EntityTypes.h"

namespace oblin {

class HeadWords {
public:
    // Takes the words of the layer's entities out of its drawing until `draw`.
    explicit HeadWords(engine::Node& layer);
    HeadWords(const HeadWords&) = delete;
    HeadWords& operator=(const HeadWords&) = delete;

    // `layerWorld` is the layer's own transform on screen.
    void draw(engine::Renderer& renderer, const Affine& layerWorld);

private:
    // From the back.
    enum class Rank { OtherPlayers, Bubbles, Townspeople, MyPet, Me };

    static Rank rankOf(EntityType type, int entityId);

    struct Words {
        engine::Node* node;
        Rank rank;
        int depth;  // the entity's z: who stands nearer is drawn later
        Affine world{};
        bool shown = true;
    };

    // From the front, each one lifted clear of those already placed, or left out.
    void makeRoom();

    engine::Node& layer_;
    std::vector<Words> words_;
};

}  // namespace oblin
