#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>

#include <array>
#include <span>
#include <unordered_map>
#include <vector>

namespace Engine {

/// A linked pair of shaders. Uniforms are named by string literals and set while it is in use.
/// Each remembers its value, so that setting it again to the same costs the driver nothing.
class GlProgram {
public:
    /// Throws std::runtime_error with the driver's complaint.
    explicit GlProgram(const Shaders::Source& source);
    ~GlProgram() { glDeleteProgram(_name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() { glUseProgram(_name); }

    void Set(const char* name, int value)
    {
        if (const GLint at = Changed(name, Bytes(value)); at >= 0)
            glUniform1i(at, value);
    }
    void Set(const char* name, float value)
    {
        if (const GLint at = Changed(name, Bytes(value)); at >= 0)
            glUniform1f(at, value);
    }
    void Set(const char* name, Vec2 value)
    {
        if (const GLint at = Changed(name, Bytes(value)); at >= 0)
            glUniform2fv(at, 1, &value.x);
    }
    void Set(const char* name, Vec3 value)
    {
        if (const GLint at = Changed(name, Bytes(value)); at >= 0)
            glUniform3fv(at, 1, &value.x);
    }
    void Set(const char* name, Vec4 value)
    {
        if (const GLint at = Changed(name, Bytes(value)); at >= 0)
            glUniform4fv(at, 1, &value.x);
    }
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const Mat4& value);
    void Set(const char* name, std::span<const Vec2> values);
    void Set(const char* name, std::span<const Vec4> values);

private:
    struct Uniform {
        GLint location = -1;
        std::vector<std::byte> value;
    };

    using Pieces = std::array<const char*, 5>;

    template <class T>
    static std::span<const std::byte> Bytes(const T& value)
    {
        return std::as_bytes(std::span(&value, 1));
    }

    /// Gives the shader, which is marked for deletion.
    GLuint Attach(GLenum stage, const Pieces& pieces);
    /// The uniform's location when `value` differs from what it holds, which it then remembers;
    /// otherwise -1.
    GLint Changed(const char* name, std::span<const std::byte> value);

    GLuint _name = glCreateProgram();
    std::unordered_map<const char*, Uniform> _uniforms;
};

} // namespace Engine
