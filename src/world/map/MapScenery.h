// The scenery of a game layer: the ground pictures side by side, and far ones that scroll more slowly behind them.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/draw/ParallaxNode.h"

namespace oblin {

// A fight's map type has the number of its fight mode.
enum class MapType {
    None = -1,
    City = 0,
    Prologue = 1,
    Level = 2,
    TownDemon = 3,
    TeamScene = 4,
    OfflineArena = 7,
    ClimbingTower = 8,
};

// Names within the map folder. Both lists are empty for a map that the database does not have.
struct MapPictures {
    std::vector<std::string> ground;
    std::vector<std::string> far;

    static MapPictures ofMap(MapType type, int id);
    static MapPictures ofStage(MapType type, int instanceId, int stage);
};

class MapScenery : public engine::ParallaxNode {
public:
    bool init(const MapPictures& pictures, Size window);

    Size extent() const { return extent_; }
    // What is added here shakes with the ground and lies behind every entity of the layer.
    Node* ground() const { return ground_; }
    // One dip and return for each pair, in place of any shake under way.
    void shake(std::span<const float> amplitudes, std::span<const float> durations);

private:
    Node* ground_ = nullptr;
    Size extent_;
};

}  // namespace oblin
