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
    /// The picture has the size of Screen, and is stretched over `area` when that differs.
    void BeginFrame(const Window::Area& area);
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
    /// One instance for each mesh draw, the solid ones first, each in its list's order.
    void UploadInstances(const DrawList& list);
    void DrawDepthOnly(const DrawList::MeshDraw& draw, std::size_t instance);
    /// `count` draws that differ only in placement and tint, from instance `first` on.
    void DrawMeshes(const DrawList::MeshDraw& draw, std::size_t first, std::size_t count);
    /// Uses `program` with the draw's faces and vertices; false when it has no volume.
    bool PrepareShape(GlProgram& program, const DrawList::MeshDraw& draw);
    void DrawQuads(const DrawList::QuadDraw& draw);
    void Use(GlProgram& program);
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
    std::vector<GlResources::MeshInstance> _instances;
    const GlProgram* _inUse = nullptr;

    Window::Area _area;
    Window::Area _viewport;
    bool _isDepthClear = true;
};

} // namespace Engine
