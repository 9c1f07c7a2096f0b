#pragma once

#include "engine/platform/Window.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlResources.h"

namespace Engine {

/// Draws the cameras' lists with OpenGL ES 3.0. It needs the window's context for all its life.
class GlDevice {
public:
    /// A software rasteriser is handed large passes in parts; see DrawInParts.
    explicit GlDevice(bool isSoftware) : _isSoftware(isSoftware) {}

    /// The picture has the size of Screen, and is stretched over `area` when that differs.
    void BeginFrame(Window::Area area);
    void Draw(const DrawList& list, const RenderSettings& settings);
    /// What has been drawn since BeginFrame.
    Bitmap ReadPicture() const;
    void EndFrame();

private:
    /// Where a picture is drawn that has to be stretched.
    struct Canvas {
        explicit Canvas(glm::ivec2 size);

        glm::ivec2 size;
        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };

    void Clear(const DrawList& list);
    void DrawSolid(const DrawList& list);
    void DrawShadows(const DrawList& list);
    void DrawSky(const Camera& camera, const Sky& sky);
    void DrawBlended(const DrawList& list);
    using DrawCall = void (GlDevice::*)(const DrawList::MeshDraw& draw);
    void DrawInParts(const DrawList::MeshDraw& draw, DrawCall drawPart);
    void DrawDepthOnly(const DrawList::MeshDraw& draw);
    void DrawMesh(const DrawList::MeshDraw& draw);
    /// Uses `program` with the draw's placement, faces and vertices; false when it has no volume.
    bool PrepareShape(GlProgram& program, const DrawList::MeshDraw& draw);
    void DrawQuads(const DrawList::QuadDraw& draw);
    void Scissor(const Rect& rect);

    GlProgram _matte{Shaders::Matte};
    GlProgram _polished{Shaders::Polished};
    GlProgram _depth{Shaders::Depth};
    GlProgram _quads{Shaders::Quads};
    GlProgram _sky{Shaders::Sky};
    GlProgram _shadow{Shaders::Shadow};
    GlResources _resources;
    GlVertexArray _noVertices;
    std::optional<Canvas> _canvas;

    Window::Area _area;
    Window::Area _viewport;
    bool _isDepthClear = true;
    bool _isSoftware = false;
    /// Of solid triangles handed over since the last flush.
    std::size_t _unflushedIndices = 0;
};

} // namespace Engine
