/*
 * Switches a sprite between two fragment shaders, which all sprites of this class share.
 */
#include "ui/widgets/CGrayScaleSprite.h"

#include "engine/draw/Shader.h"
#include "ui/layout/Pictures.h"

namespace oblin {

engine::Ref<CGrayScaleSprite> CGrayScaleSprite::create(std::string_view pictureName) {
    return createWithSpriteFrame(pictureFrame(pictureName));
}

engine::Ref<CGrayScaleSprite> CGrayScaleSprite::createWithSpriteFrame(engine::FramePtr frame) {
    return engine::create<CGrayScaleSprite>(std::move(frame));
}

void CGrayScaleSprite::setGrayState() {
    // Static because the sprite is handed a pointer to it. The weights add up to 1, so white stays
    // white, while pure red becomes a grey of 0.299; alpha is kept.
    static const engine::Shader kGreyShader(R"(
        void main() {
            vec4 texel = texture2D(u_texture, v_texCoord);
            gl_FragColor = vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
        })");
    setShader(&kGreyShader);
}

void CGrayScaleSprite::setColorState() {
    static const engine::Shader kPlainShader("void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }");
    setShader(&kPlainShader);
}

}  // namespace oblin
