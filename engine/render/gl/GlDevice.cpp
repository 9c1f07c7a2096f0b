/*
 * Draws a frame in a fixed order of OpenGL state changes. BeginFrame picks and clears the target,
 * which is the window or a canvas of Screen's size; Draw then adds one list at a time, and
 * EndFrame stretches the canvas over the window's area. Within Draw the solids come first, and the
 * later steps test against the depth or stencil that they leave. Instances are uploaded once per
 * list, and solid and blended meshes find theirs by counting in the same order.
 */
#include "engine/render/gl/GlDevice.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <numbers>

namespace Engine {

namespace {

constexpr float SmallestRange = 1e-4f;

Vec3 Rgb(Color color)
{
    return color.ToVec4();
}

void Switch(GLenum feature, bool on)
{
    on ? glEnable(feature) : glDisable(feature);
}

/// Draws whose instances can go to the device in one call.
bool AreAlike(const DrawList::MeshDraw& a, const DrawList::MeshDraw& b)
{
    // Mirroring turns the triangles' winding round, and the front face is set once per call, so
    // mirrored and plain draws can't share one. Flattened draws have sign 0 and pair only with
    // each other, so PrepareShape may judge a batch by its first draw.
    const auto handedness = [](const DrawList::MeshDraw& draw) {
        return glm::sign(glm::determinant(glm::mat3(draw.toView)));
    };
    return a.geometry == b.geometry && a.firstIndex == b.firstIndex &&
           a.indexCount == b.indexCount && a.material == b.material &&
           handedness(a) == handedness(b);
}

void DrawTriangles(std::size_t firstIndex, std::size_t indexCount)
{
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
}

// Packs the modes into one vector, with zeros in the parts that a mode doesn't use. Linear fog
// from 10 to 60 gives (10, 0.02, 0, 0). Densities are scaled by log2(e), about 1.443, because e^-x
// equals 2^(-1.443x): an exponential density of 0.1 gives 0.144 in z.
Vec4 FogShape(const Fog& fog)
{
    constexpr float ToBaseTwo = std::numbers::log2e_v<float>;
    if (!fog.enabled)
        return {};
    if (fog.mode == FogMode::Linear)
        return {fog.start, 1 / std::max(fog.end - fog.start, SmallestRange), 0, 0};
    if (fog.mode == FogMode::Exponential)
        return {0, 0, fog.density * ToBaseTwo, 0};
    return {0, 0, 0, fog.density * fog.density * ToBaseTwo};
}

void SetScene(GlProgram& program, const Camera& camera, const RenderSettings& settings)
{
    const Haze& haze = settings.haze;
    program.Set("viewProjection", camera.ViewProjection());
    // The w part tells a point from a direction: a perspective camera is a point at the origin,
    // while an orthographic one looks from the same direction everywhere.
    program.Set("eye",
                camera.IsOrthographic() ? Vec4(-camera.Owner().Forward(), 0) : Vec4(0, 0, 0, 1));
    program.Set("toKey", -Normalized(settings.key.direction));
    program.Set("keyColor", Rgb(settings.key.color) * settings.key.intensity);
    program.Set("toFill", -Normalized(settings.fill.direction));
    program.Set("fillColor", Rgb(settings.fill.color) * settings.fill.intensity);
    program.Set("ambientSky", Rgb(settings.ambientSky));
    program.Set("ambientGround", Rgb(settings.ambientGround));
    program.Set("rimColor", Rgb(settings.rim));
    program.Set("fogShape", FogShape(settings.fog));
    program.Set("fogColor", Rgb(settings.fog.color));
    program.Set("hazeColor", haze.color.ToVec4());
    program.Set("hazeShape", Vec2(haze.start, 1 / std::max(haze.end - haze.start, SmallestRange)));
}

void SetSurface(GlProgram& program, const Material& material)
{
    program.Set("emission", Rgb(material.emission));
    program.Set("flash", material.flash.ToVec4());
    program.Set("glow", material.shading == Material::Shading::Unlit ? 1 : material.glow);
    program.Set("rim", material.rim);
    program.Set("gloss", material.gloss);
    program.Set("fogShare", material.fog);
    program.Set("twoSided", material.twoSided ? 1.0f : 0.0f);
    program.Set("blending",
                Vec2(material.blend != Blend::Opaque, material.blend != Blend::Additive));
}

// Needs at least one capsule, since the area grows from the first one's start. A capsule from (0,
// 0) to (4, 0) with radius 1 and softness 0.5 gives the segment (0, 0, 4, 0), the size (1, 1/16)
// and an area from (-1.5, -1.5) to (5.5, 1.5).
void SetCapsules(GlProgram& program, const ShadowPatch& shadow)
{
    const std::size_t count = std::min(shadow.capsules.size(), ShadowPatch::MaxCapsules);
    std::array<Vec4, ShadowPatch::MaxCapsules> segments;
    std::array<Vec2, ShadowPatch::MaxCapsules> sizes;
    Vec2 min = shadow.capsules.front().from;
    Vec2 max = min;
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [from, to, radius] = shadow.capsules[i];
        segments[i] = {from, to - from};
        sizes[i] = {radius, 1 / std::max(glm::dot(to - from, to - from), SmallestRange)};
        min = glm::min(min, glm::min(from, to) - (radius + shadow.softness));
        max = glm::max(max, glm::max(from, to) + (radius + shadow.softness));
    }
    // Each pixel of the patch measures its way to every capsule, so the loop stops at the last.
    program.Set("count", static_cast<int>(count));
    program.Set("segments", std::span<const Vec4>(segments).first(count));
    program.Set("sizes", std::span<const Vec2>(sizes).first(count));
    program.Set("area", Vec4(min, max));
}

} // namespace

GlDevice::Canvas::Canvas(glm::ivec2 size) : size(size)
{
    const auto attach = [size](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void GlDevice::BeginFrame(const Window::Area& area)
{
    const glm::ivec2 size(Screen::Width(), Screen::Height());
    // A canvas of the right size is kept from frame to frame. A 640 by 360 Screen in a 1280 by 720
    // area is drawn on a 640 by 360 canvas.
    if (size == area.size)
        _canvas.reset();
    else if (!_canvas || _canvas->size != size)
        _canvas.emplace(size);
    _area = area;
    _viewport = _canvas ? Window::Area{{}, size} : area;

    glBindFramebuffer(GL_FRAMEBUFFER, _canvas ? GLuint{_canvas->framebuffer} : 0);
    glViewport(_viewport.origin.x, _viewport.origin.y, size.x, size.y);
    glClearColor(0, 0, 0, 1);
    // Clearing obeys the depth mask, the colour mask and the scissor test, so the methods below
    // that change these put them back.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _isDepthClear = true;
    _inUse = nullptr;

    glDepthFunc(GL_LEQUAL);
    // The result is the source plus the target times one minus the source's alpha. This expects
    // colours already multiplied by alpha, and a source with alpha 0 simply adds its light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void GlDevice::Draw(const DrawList& list, const RenderSettings& settings)
{
    const Camera& camera = list.ViewCamera();
    for (GlProgram* program : {&_matte, &_polished}) {
        Use(*program);
        SetScene(*program, camera, settings);
    }
    for (GlProgram* program : {&_depth, &_quads, &_shadow}) {
        Use(*program);
        program->Set("viewProjection", camera.ViewProjection());
    }

    UploadInstances(list);
    Clear(list);
    DrawSolid(list);
    glDepthMask(GL_FALSE);
    DrawShadows(list);
    if (camera.BackgroundKind() == Camera::Background::Sky)
        DrawSky(camera, settings.sky);
    DrawBlended(list);
    glDepthMask(GL_TRUE);
}

void GlDevice::Clear(const DrawList& list)
{
    // The flag takes the new list's state while its old value decides about clearing. When a first
    // list has solids and a second holds only quads, the first clears nothing and leaves the flag
    // false; the second clears and leaves it true.
    if (!std::exchange(_isDepthClear, list.Solid().empty()))
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (list.ViewCamera().BackgroundKind() != Camera::Background::Color)
        return;

    const Color color = list.ViewCamera().BackgroundColor();
    glClearColor(color.r, color.g, color.b, 1);
    // glClear ignores the viewport, so the scissor keeps the colour inside the picture's part of
    // the window.
    Scissor({{}, Screen::Size()});
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

/// Marks in the stencil the pixels that take shadows. Without shadows the stencil is left alone,
/// which spares a software rasteriser the work at every pixel.
void GlDevice::DrawSolid(const DrawList& list)
{
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    Switch(GL_STENCIL_TEST, !list.Shadows().empty());
    const std::span<const DrawList::Item> items = list.Solid();
    // Takes a run of alike neighbours in one call: draws A A B A become three calls with counts 2,
    // 1 and 1. Solids are uploaded first and in this order, so an item's index is also its
    // instance.
    for (std::size_t first = 0, count = 0; first < items.size(); first += count) {
        const auto& draw = std::get<DrawList::MeshDraw>(items[first].draw);
        count = 1;
        while (first + count < items.size() &&
               AreAlike(draw, std::get<DrawList::MeshDraw>(items[first + count].draw)))
            ++count;
        // Pixels that pass the depth test take this value, so a nearer solid without shadows wipes
        // out the mark of one behind it.
        glStencilFunc(GL_ALWAYS, draw.material->receivesShadow, 1);
        DrawMeshes(draw, first, count);
    }
    glDisable(GL_STENCIL_TEST);
}

void GlDevice::UploadInstances(const DrawList& list)
{
    _instances.clear();
    const auto add = [this](const DrawList::Item& item) {
        // The inverse transpose keeps normals upright under uneven scaling: a stretch by 2 along x
        // scales their x by 0.5. A flattened draw has no inverse but still takes its place, or
        // later counts would shift; PrepareShape skips its drawing.
        if (const auto* draw = std::get_if<DrawList::MeshDraw>(&item.draw))
            _instances.push_back({draw->toView, glm::inverseTranspose(glm::mat3(draw->toView)),
                                  (draw->material->color * draw->tint).ToVec4()});
    };
    std::ranges::for_each(list.Solid(), add);
    std::ranges::for_each(list.Blended(), add);
    _resources.UploadInstances(_instances);
}

/// Without a depth test, so that rock standing out of the shadow's plane is shaded too.
void GlDevice::DrawShadows(const DrawList& list)
{
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_STENCIL_TEST);
    // Passes just the pixels that DrawSolid marked. Replacing 1 with 1 leaves the marks alone, so
    // overlapping patches all apply.
    glStencilFunc(GL_EQUAL, 1, 1);
    glBindVertexArray(_noVertices);
    Use(_shadow);
    for (const ShadowPatch& shadow : list.Shadows()) {
        _shadow.Set("origin", shadow.origin);
        _shadow.Set("right", shadow.right);
        _shadow.Set("up", shadow.up);
        _shadow.Set("softness", std::max(shadow.softness, SmallestRange));
        _shadow.Set("color", shadow.color.ToVec4());
        SetCapsules(_shadow, shadow);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    }
    glDisable(GL_STENCIL_TEST);
}

void GlDevice::DrawSky(const Camera& camera, const Sky& sky)
{
    // Half the picture's height at distance one, which is 1 for 90 degrees. With the right and up
    // columns scaled by the half sizes, the matrix turns points from -1 to 1 into directions.
    const float halfHeight = std::tan(camera.FieldOfView() * DegToRad / 2);
    glm::mat3 toDirection = glm::mat3_cast(camera.Owner().Rotation());
    toDirection[0] *= halfHeight * Screen::Aspect();
    toDirection[1] *= halfHeight;

    Use(_sky);
    _sky.Set("toDirection", toDirection);
    _sky.Set("top", Rgb(sky.top));
    _sky.Set("horizon", Rgb(sky.horizon));
    _sky.Set("bottom", Rgb(sky.bottom));
    _sky.Set("spread", std::max(sky.spread * DegToRad, SmallestRange));
    _sky.Set("toSun", Normalized(sky.sunDirection));
    _sky.Set("sunGlow", sky.sunGlow.ToVec4());
    _sky.Set("sunSize", std::max(sky.sunSize * DegToRad, SmallestRange));
    _sky.Set("cells", float{Shaders::SkyCells});

    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glBindVertexArray(_noVertices);
    glDrawArrays(GL_TRIANGLES, 0, Shaders::SkyCells * Shaders::SkyCells * 6);
}

void GlDevice::DrawBlended(const DrawList& list)
{
    _resources.UploadQuads(list.QuadVertices());
    glEnable(GL_BLEND);
    const std::span<const DrawList::Item> items = list.Blended();
    // Blended instances follow the solid ones in the buffer. Quads have none, so this count moves
    // on for meshes alone, while first passes over all items.
    std::size_t instance = list.Solid().size();
    for (std::size_t first = 0, count = 0; first < items.size(); first += count) {
        count = 1;
        if (const auto* quads = std::get_if<DrawList::QuadDraw>(&items[first].draw)) {
            DrawQuads(*quads);
            continue;
        }
        Switch(GL_DEPTH_TEST, !_isDepthClear);
        const auto& draw = std::get<DrawList::MeshDraw>(items[first].draw);
        // An opaque mesh here stays a batch of one, because DrawDepthOnly lays down the depth of a
        // single instance. GL_LEQUAL then lets the colours through at equal depth.
        if (draw.material->blend == Blend::Opaque) {
            DrawDepthOnly(draw, instance);
        } else {
            // Instances are drawn in order, so neighbours blend over each other as they would one
            // by one.
            const auto isAlike = [&](const DrawList::Item& next) {
                const auto* mesh = std::get_if<DrawList::MeshDraw>(&next.draw);
                return mesh && AreAlike(draw, *mesh);
            };
            while (first + count < items.size() && isAlike(items[first + count]))
                ++count;
        }
        DrawMeshes(draw, instance, count);
        instance += count;
    }
}

/// Lets a solid that its tint makes see-through show its surface alone, and not its insides. The
/// depth program shades nothing, which spares a software rasteriser most of the pass.
void GlDevice::DrawDepthOnly(const DrawList::MeshDraw& draw, std::size_t instance)
{
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_TRUE);
    if (PrepareShape(_depth, draw))
        _resources.DrawInstances(draw.firstIndex, draw.indexCount, instance, 1);
    glDepthMask(GL_FALSE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void GlDevice::DrawMeshes(const DrawList::MeshDraw& draw, std::size_t first, std::size_t count)
{
    const Material& material = *draw.material;
    GlProgram& program = material.shading == Material::Shading::Polished ? _polished : _matte;
    if (!PrepareShape(program, draw))
        return;
    SetSurface(program, material);
    _resources.DrawInstances(draw.firstIndex, draw.indexCount, first, count);
}

bool GlDevice::PrepareShape(GlProgram& program, const DrawList::MeshDraw& draw)
{
    // The sign tells mirroring: a scale of (-1, 1, 1) gives -1, so the front faces run clockwise.
    // At 0 the shape is flattened, and the callers skip it.
    const float volume = glm::determinant(glm::mat3(draw.toView));
    if (volume == 0)
        return false;
    Use(program);
    Switch(GL_CULL_FACE, !draw.material->twoSided);
    glFrontFace(volume > 0 ? GL_CCW : GL_CW);
    _resources.Bind(*draw.geometry);
    return true;
}

void GlDevice::DrawQuads(const DrawList::QuadDraw& draw)
{
    Use(_quads);
    _resources.BindQuads();
    _resources.Bind(*draw.style.texture);
    glDisable(GL_CULL_FACE);
    Switch(GL_DEPTH_TEST, draw.style.depthTest && !_isDepthClear);
    if (draw.style.scissor)
        Scissor(*draw.style.scissor);
    // There are six indices for each quad: two quads from the fourth on start at index 18, which
    // is byte 72, and take 12.
    DrawTriangles(draw.firstQuad * 6, draw.quadCount * 6);
    glDisable(GL_SCISSOR_TEST);
}

void GlDevice::Use(GlProgram& program)
{
    if (std::exchange(_inUse, &program) != &program)
        program.Use();
}

void GlDevice::Scissor(const Rect& rect)
{
    // The upper corner is clamped to no less than the lower, because glScissor refuses a negative
    // size. With a 640 by 360 Screen, a rect from (-10, 5) to (99.6, 50) becomes origin (0, 5) and
    // size (100, 45), before the viewport's origin is added.
    const glm::ivec2 min = glm::round(glm::clamp(rect.min, Vec2(), Screen::Size()));
    const glm::ivec2 max = glm::round(glm::clamp(rect.Max(), Vec2(min), Screen::Size()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(_viewport.origin.x + min.x, _viewport.origin.y + min.y, max.x - min.x, max.y - min.y);
}

Bitmap GlDevice::ReadPicture() const
{
    Bitmap picture(_viewport.size.x, _viewport.size.y);
    glReadPixels(_viewport.origin.x, _viewport.origin.y, picture.Width(), picture.Height(), GL_RGBA,
                 GL_UNSIGNED_BYTE, &picture.At(0, 0));
    picture.FlipRows();
    return picture;
}

void GlDevice::EndFrame()
{
    if (_canvas) {
        const glm::ivec2 end = _area.origin + _area.size;
        // Just the drawing side moves to the window, so the canvas stays bound as the source of
        // the copy. The clear blackens the margins around the area.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBlitFramebuffer(0, 0, _canvas->size.x, _canvas->size.y, _area.origin.x, _area.origin.y,
                          end.x, end.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }
    _resources.DropUnused();
}

} // namespace Engine
