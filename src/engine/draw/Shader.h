// A fragment shader behind the engine's one vertex shader.
#pragma once

#include <string>
#include <utility>

namespace oblin::engine {

// The source may use `v_texCoord`, `v_color` and `u_texture`, which are declared for it. It is compiled when first
// drawn with and lasts as long as the GL context, so keep one `static` shader for each look.
class Shader {
public:
    enum Attribute : unsigned { kPosition, kColor, kTexCoord };

    explicit Shader(std::string fragmentSource) : source_(std::move(fragmentSource)) {}
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    // Makes this the current program. False when it does not compile, which is logged once.
    bool use(float viewWidth, float viewHeight, float alphaThreshold) const;

private:
    struct Program {
        bool built = false;
        unsigned name = 0;
        int viewScale = -1;
        int alphaThreshold = -1;
    };

    Program build() const;

    std::string source_;
    mutable Program program_;
};

}  // namespace oblin::engine
