// A layer filled with one colour, which is its tint and opacity.
#pragma once

#include <optional>
#include <vector>

#include "engine/draw/Quad.h"
#include "engine/scene/Layer.h"

namespace oblin::engine {

class ColorLayer : public Layer {
public:
    // Without a size it covers the window.
    bool init(Color color, std::optional<Size> size = {});

    // From now on only these parts are filled; none fills the whole layer again. The tile effects use it.
    void setTiles(std::optional<std::vector<Quad>> tiles) { tiles_ = std::move(tiles); }

    void draw(Renderer& renderer, const Affine& world) override;

private:
    std::optional<std::vector<Quad>> tiles_;
};

}  // namespace oblin::engine
