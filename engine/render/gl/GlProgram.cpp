#include "engine/render/gl/GlProgram.h"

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
    const std::array shaders{Attach(GL_VERTEX_SHADER, source.common, source.vertex),
                             Attach(GL_FRAGMENT_SHADER, source.common, source.fragment)};
    glLinkProgram(_name);
    // Already marked for deletion, detached shaders go at once, with all that the driver kept of
    // compiling them.
    for (const GLuint shader : shaders)
        glDetachShader(_name, shader);
    RequireSuccess(_name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
}

GLuint GlProgram::Attach(GLenum stage, const char* common, const char* body)
{
    const GLuint shader = glCreateShader(stage);
    const std::array pieces{Preamble, common, body};
    glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
    glCompileShader(shader);
    RequireSuccess(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(_name, shader);
    glDeleteShader(shader);
    return shader;
}

GLint GlProgram::Find(const char* name)
{
    const auto [entry, isNew] = _locations.try_emplace(name);
    if (isNew)
        entry->second = glGetUniformLocation(_name, name);
    return entry->second;
}

void GlProgram::Set(const char* name, const glm::mat3& value)
{
    glUniformMatrix3fv(Find(name), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(const char* name, const Mat4& value)
{
    glUniformMatrix4fv(Find(name), 1, GL_FALSE, &value[0].x);
}

void GlProgram::Set(const char* name, std::span<const Vec2> values)
{
    glUniform2fv(Find(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void GlProgram::Set(const char* name, std::span<const Vec4> values)
{
    glUniform4fv(Find(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

} // namespace Engine
