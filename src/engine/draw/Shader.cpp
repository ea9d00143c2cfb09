/*
 * Joins a fragment source to one fixed vertex shader and links them into a GL program on first
 * use. use() has build() run once, keeps the result in program_ whether or not it succeeded, then
 * makes the program current and sets its uniforms.
 */
#include "engine/draw/Shader.h"

#include <GLES2/gl2.h>

#include <array>

#include "base/Log.h"

namespace oblin::engine {
namespace {

// Positions start at 0 in the lower left corner and u_viewScale is 2 over the view's size: in a
// view 800 wide, x = 0, 400 and 800 become -1, 0 and 1.
constexpr const char* kVertexSource = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform vec2 u_viewScale;
varying vec4 v_color;
varying vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position * u_viewScale - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";

// Half-precision coordinates cannot address the texels of a large atlas.
constexpr const char* kFragmentPrelude = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
varying vec4 v_color;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
)";

void attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::array<char, 1024> message{};
        glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
        logError("shader does not compile: {}", message.data());
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

Shader::Program Shader::build() const {
    const GLuint name = glCreateProgram();
    attach(name, GL_VERTEX_SHADER, kVertexSource);
    attach(name, GL_FRAGMENT_SHADER, (kFragmentPrelude + source_).c_str());
    // Attribute locations take effect only at the next link, so these calls must come before
    // glLinkProgram.
    glBindAttribLocation(name, kPosition, "a_position");
    glBindAttribLocation(name, kColor, "a_color");
    glBindAttribLocation(name, kTexCoord, "a_texCoord");
    glLinkProgram(name);
    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (linked) {
        return {true, name, glGetUniformLocation(name, "u_viewScale"), glGetUniformLocation(name, "u_alphaThreshold")};
    }
    logError("shader does not link");
    glDeleteProgram(name);
    // With built set and the name left at 0, use() returns false from then on without compiling
    // again.
    return {.built = true};
}

bool Shader::use(float viewWidth, float viewHeight, float alphaThreshold) const {
    if (!program_.built) program_ = build();
    if (program_.name == 0) return false;
    glUseProgram(program_.name);
    glUniform2f(program_.viewScale, 2 / viewWidth, 2 / viewHeight);
    // For a source that declares no u_alphaThreshold the location is -1, which GL silently
    // ignores.
    glUniform1f(program_.alphaThreshold, alphaThreshold);
    return true;
}

}  // namespace oblin::engine
