#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Geometry.h"

#include <GLES3/gl3.h>

#include <unordered_map>

namespace Engine {

/// Owns one OpenGL object.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &_name); }
    ~GlName() { Delete(1, &_name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using GlBuffer = GlName<glGenBuffers, glDeleteBuffers>;
using GlTexture = GlName<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlName<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The device's copies of geometry and textures: made when first drawn, renewed when the original
/// has changed, and dropped when it is gone. A texture's own pixels are let go once copied, so no
/// texture may outlive the device.
class GlResources {
public:
    GlResources() = default;
    GlResources(const GlResources&) = delete;
    ~GlResources();

    void Bind(const Geometry& geometry);
    void Bind(const Texture& texture);

    /// One drawing of a mesh. The colour is the material's times the tint.
    struct MeshInstance {
        Mat4 toView;
        glm::mat3 normalToView;
        Vec4 color;
    };

    /// For the frame's meshes, each drawn by Bind and DrawInstances.
    void UploadInstances(std::span<const MeshInstance> instances);
    /// Draws `count` instances of the bound geometry's triangles, from instance `first` on.
    void DrawInstances(std::size_t firstIndex, std::size_t indexCount, std::size_t first,
                       std::size_t count);

    void UploadQuads(std::span<const QuadVertex> vertices);
    /// Six 32-bit indices for each quad.
    void BindQuads() { glBindVertexArray(_quads.layout); }

    void DropUnused();

private:
    struct Buffers {
        GlVertexArray layout;
        GlBuffer vertices;
        GlBuffer indices;
    };

    template <class T>
    struct Copy {
        T object;
        int revision = 0;
    };

    /// Each key keeps its counter alive, so that an address never stands for two originals.
    template <class T>
    using Copies = std::unordered_map<std::shared_ptr<int>, Copy<T>>;

    struct TextureCopy {
        GlTexture object;
        bool isMade = false;
    };

    struct MeshVertex {
        Vec3 position;
        Vec3 normal;
        Pixel color;
    };

    void Upload(const Geometry& geometry, const Buffers& buffers, GLenum usage);

    Copies<Buffers> _geometries;
    std::unordered_map<std::shared_ptr<int>, TextureCopy> _textures;
    Buffers _quads;
    GlBuffer _instances;
    std::size_t _indexedQuads = 0;
    std::vector<MeshVertex> _interleaved;
};

} // namespace Engine
