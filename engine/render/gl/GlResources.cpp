/*
 * Copies geometry and textures to the device on their first Bind and refreshes them when a counter
 * or patches show a change. Copies are found by the original's shared counter, so DropUnused can
 * tell that an original is gone when the map holds the last reference. Meshes take their instances
 * from one shared buffer, so UploadInstances and the geometry's Bind have to come before
 * DrawInstances. Quads share one layout, with an index buffer that grows as needed.
 */
#include "engine/render/gl/GlResources.h"

#include "engine/base/Assert.h"

namespace Engine {

namespace {

template <class T>
void Fill(GLenum target, GLuint buffer, std::span<const T> items, GLenum usage)
{
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), usage);
}

/// Both kinds of vertex are a position, some more floats and a colour.
template <class Vertex>
void DescribeLayout(GLint middleFloats)
{
    const auto describe = [](GLuint slot, GLint count, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(slot);
        // Colour bytes are normalised, so 255 reaches the shader as 1.0; floats go as they are.
        glVertexAttribPointer(slot, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<const void*>(offset));
    };
    describe(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describe(1, middleFloats, GL_FLOAT, sizeof(Vec3));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

/// Where the lit programs and the depth program read an instance; see Shaders.
constexpr GLuint FirstInstanceSlot = 3;
// Four columns of toView, three of normalToView and the colour: slots 3 to 10.
constexpr GLuint InstanceSlots = 8;

void CreateTexture(const Bitmap& pixels)
{
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, &pixels.At(0, 0));
    // No smaller levels are made, and the default filter would call for them and leave the texture
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

} // namespace

void GlResources::Bind(const Geometry& geometry)
{
    const std::shared_ptr<int>& revision = geometry.revision.Count();
    Copy<Buffers>& copy = _geometries[revision];
    // The layout is bound before Upload because it records the index buffer and the attributes set
    // there.
    glBindVertexArray(copy.object.layout);
    // A copy starts at revision 0, so its first upload is taken as lasting; geometry that is
    // uploaded again is expected to keep changing.
    if (copy.revision != *revision)
        Upload(geometry, copy.object, copy.revision == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    copy.revision = *revision;
}

void GlResources::Upload(const Geometry& geometry, const Buffers& buffers, GLenum usage)
{
    _interleaved.resize(geometry.positions.size());
    for (std::size_t i = 0; i < _interleaved.size(); ++i)
        _interleaved[i] = {geometry.positions[i], geometry.normals[i],
                           Pixel::From(geometry.colors[i])};
    Fill<MeshVertex>(GL_ARRAY_BUFFER, buffers.vertices, _interleaved, usage);
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, buffers.indices, geometry.indices, usage);
    DescribeLayout<MeshVertex>(3);
    for (GLuint slot = FirstInstanceSlot; slot < FirstInstanceSlot + InstanceSlots; ++slot) {
        glEnableVertexAttribArray(slot);
        // Moves on once per instance; DrawInstances sets where the slots point.
        glVertexAttribDivisor(slot, 1);
    }
}

void GlResources::UploadInstances(std::span<const MeshInstance> instances)
{
    Fill(GL_ARRAY_BUFFER, _instances, instances, GL_STREAM_DRAW);
}

/// OpenGL ES 3.0 cannot start a draw at an instance, so the slots are pointed at the first.
void GlResources::DrawInstances(std::size_t firstIndex, std::size_t indexCount, std::size_t first,
                                std::size_t count)
{
    constexpr auto Stride = static_cast<GLsizei>(sizeof(MeshInstance));
    const auto point = [&](GLuint slot, GLint floats, std::size_t offset) {
        // An instance takes 64 + 36 + 16 = 116 bytes, so the colour of instance 3 lies at 3 * 116
        // + 100 = 448.
        glVertexAttribPointer(slot, floats, GL_FLOAT, GL_FALSE, Stride,
                              reinterpret_cast<const void*>(first * sizeof(MeshInstance) + offset));
    };
    glBindBuffer(GL_ARRAY_BUFFER, _instances);
    for (GLuint column = 0; column < 4; ++column)
        point(FirstInstanceSlot + column, 4,
              offsetof(MeshInstance, toView) + column * sizeof(Vec4));
    for (GLuint column = 0; column < 3; ++column)
        point(FirstInstanceSlot + 4 + column, 3,
              offsetof(MeshInstance, normalToView) + column * sizeof(Vec3));
    point(FirstInstanceSlot + 7, 4, offsetof(MeshInstance, color));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(count));
}

void GlResources::Bind(const Texture& texture)
{
    TextureCopy& copy = _textures[texture.CurrentRevision().Count()];
    glBindTexture(GL_TEXTURE_2D, copy.object);
    // The pixels are copied just once, since they are given up right after; later changes come as
    // patches, and those already waiting are applied straight after making.
    if (!copy.isMade) {
        ENGINE_ASSERT(texture.Pixels());
        CreateTexture(*texture.Pixels());
        texture.GiveUpPixels();
        copy.isMade = true;
    }
    for (const Texture::Patch& patch : texture.TakePatches())
        if (patch.pixels.Width() > 0 && patch.pixels.Height() > 0)
            glTexSubImage2D(GL_TEXTURE_2D, 0, patch.x, patch.y, patch.pixels.Width(),
                            patch.pixels.Height(), GL_RGBA, GL_UNSIGNED_BYTE,
                            &patch.pixels.At(0, 0));
}

GlResources::~GlResources()
{
    // A count of one means that the map's own key is the last holder.
    for (const auto& [revision, copy] : _textures)
        ENGINE_ASSERT(revision.use_count() == 1 && "a texture outlived the device that holds it");
}

void GlResources::UploadQuads(std::span<const QuadVertex> vertices)
{
    BindQuads();
    Fill(GL_ARRAY_BUFFER, _quads.vertices, vertices, GL_STREAM_DRAW);
    DescribeLayout<QuadVertex>(2);
    // Indices depend on the number of quads alone, so they are rebuilt only when they run short,
    // and then for twice the need: 10 quads make room for 20. The second quad gets 4, 5, 6, 4, 6,
    // 7.
    if (vertices.size() / 4 <= _indexedQuads)
        return;

    _indexedQuads = vertices.size() / 4 * 2;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t first = 0; first < _indexedQuads * 4; first += 4)
        indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    Fill<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _quads.indices, indices, GL_STATIC_DRAW);
}

void GlResources::DropUnused()
{
    const auto isOrphan = [](const auto& entry) { return entry.first.use_count() == 1; };
    std::erase_if(_geometries, isOrphan);
    std::erase_if(_textures, isOrphan);
}

} // namespace Engine
