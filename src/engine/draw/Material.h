// How quads are painted. Quads of one material can share a draw call.
#pragma once

#include <memory>
#include <optional>

namespace oblin::engine {

class Shader;
class Texture;

enum class BlendFactor { Zero, One, SourceAlpha, OneMinusSourceAlpha, SourceColor, OneMinusSourceColor, TargetColor };

struct BlendFunc {
    BlendFactor source = BlendFactor::One;
    BlendFactor target = BlendFactor::OneMinusSourceAlpha;

    bool operator==(const BlendFunc&) const = default;
};

inline constexpr BlendFunc kAdditiveBlend{BlendFactor::SourceAlpha, BlendFactor::One};

struct Material {
    std::shared_ptr<Texture> texture;  // none: plain colour
    std::optional<BlendFunc> blend;    // none: laid over what is there, whichever kind of alpha the texture has
    const Shader* shader = nullptr;    // none: the texture times the colour

    bool operator==(const Material&) const = default;
};

}  // namespace oblin::engine
