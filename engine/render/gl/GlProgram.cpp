/*
 * Compiles and links a pair of shaders and passes uniforms to the driver when they change. The
 * constructor attaches both stages, links them and throws with the driver's log when a step fails.
 * Afterwards the Set methods ask Changed for a location, where -1 means that there is nothing to
 * send.
 */
#include "engine/render/gl/GlProgram.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";

void RequireSuccess(GLuint name, GLenum status, PFNGLGETSHADERIVPROC get,
                    PFNGLGETSHADERINFOLOGPROC readLog)
{
    GLint succeeded = 0;
    get(name, status, &succeeded);
    if (succeeded)
        return;
    std::array<char, 1024> log{};
    readLog(name, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", log.data()));
}

} // namespace

GlProgram::GlProgram(const Shaders::Source& source)
{
    const auto& [first, second] = source.vertexCommon;
    const std::array shaders{
        Attach(GL_VERTEX_SHADER, {Preamble, source.common, first, second, source.vertex}),
        Attach(GL_FRAGMENT_SHADER, {Preamble, source.common, "", "", source.fragment})};
    glLinkProgram(_name);
    // Already marked for deletion, detached shaders go at once, with all that the driver kept of
    // compiling them.
    for (const GLuint shader : shaders)
        glDetachShader(_name, shader);
    RequireSuccess(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

GLuint GlProgram::Attach(GLenum stage, const Pieces& pieces)
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    RequireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(_name, shader);
    glDeleteShader(shader);
    return shader;
}

GLint GlProgram::Changed(const char* name, std::span<const std::byte> value)
{
    // The map compares the name's address and not its letters, so the name must stay in place as
    // long as the program.
    const auto [entry, isNew] = _uniforms.try_emplace(name);
    Uniform& uniform = entry->second;
    if (isNew)
        uniform.location = glGetUniformLocation(_name, name);
    // A uniform that the linked shaders don't use has location -1 and is skipped without a word. A
    // new entry holds no bytes, so its first value is sent even when that is zero.
    if (uniform.location < 0 || std::ranges::equal(uniform.value, value))
        return -1;
    uniform.value.assign(value.begin(), value.end());
    return uniform.location;
}

void GlProgram::Set(const char* name, const glm::mat3& value)
{
    // glm stores matrices column by column, as OpenGL reads them, so nothing is transposed.
    if (const GLint at = Changed(name, std::as_bytes(std::span(&value, 1))); at >= 0)
        glUniformMatrix3fv(at, 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(const char* name, const Mat4& value)
{
    if (const GLint at = Changed(name, std::as_bytes(std::span(&value, 1))); at >= 0)
        glUniformMatrix4fv(at, 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(const char* name, std::span<const Vec2> values)
{
    // Elements past the span's end keep their former values in the driver.
    if (const GLint at = Changed(name, std::as_bytes(values)); at >= 0)
        glUniform2fv(at, static_cast<GLsizei>(values.size()), &values.front().x);
}

void GlProgram::Set(const char* name, std::span<const Vec4> values)
{
    if (const GLint at = Changed(name, std::as_bytes(values)); at >= 0)
        glUniform4fv(at, static_cast<GLsizei>(values.size()), &values.front().x);
}

} // namespace Engine
