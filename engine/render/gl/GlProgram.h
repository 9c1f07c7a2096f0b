#pragma once

#include "engine/base/Math.h"
#include "engine/render/gl/Shaders.h"

#include <GLES3/gl3.h>

#include <span>
#include <unordered_map>

namespace Engine {

/// A linked pair of shaders. Uniforms are named by string literals and set while it is in use.
class GlProgram {
public:
    /// Throws std::runtime_error with the driver's complaint.
    explicit GlProgram(const Shaders::Source& source);
    ~GlProgram() { glDeleteProgram(_name); }
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() { glUseProgram(_name); }

    void Set(const char* name, int value) { glUniform1i(Find(name), value); }
    void Set(const char* name, float value) { glUniform1f(Find(name), value); }
    void Set(const char* name, Vec2 value) { glUniform2fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec3 value) { glUniform3fv(Find(name), 1, &value.x); }
    void Set(const char* name, Vec4 value) { glUniform4fv(Find(name), 1, &value.x); }
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const Mat4& value);
    void Set(const char* name, std::span<const Vec2> values);
    void Set(const char* name, std::span<const Vec4> values);

private:
    /// Gives the shader, which is marked for deletion.
    GLuint Attach(GLenum stage, const char* common, const char* body);
    GLint Find(const char* name);

    GLuint _name = glCreateProgram();
    std::unordered_map<const char*, GLint> _locations;
};

} // namespace Engine
