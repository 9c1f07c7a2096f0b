/*
 * Checks the camera's projections, its view on narrow screens, its culling and the grouping of
 * quads into draws. Scenes are spawned from short texts and the results are compared with numbers
 * worked out by hand. No test here looks at a drawn picture.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePages.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using Cameras = Testing::EngineTest;

TEST_F(Cameras, ProjectBothWays)
{
    // Turned by 90 degrees, the camera looks along +x, so the point lies 4 ahead, 1 to the right
    // and 2 up. At that depth both projections see 4 up and down, hence one expected result: y =
    // (1 + 2/4) / 2 * 960 = 720, and x = (1 + 1/2.25) / 2 * 540 = 390.
    auto* camera = Spawn(R"({position: [1, 2, -8], rotation: [0, 90, 0],
                             Camera: {fieldOfView: 90, orthographicSize: 4}})")
                       ->Get<Camera>();
    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        const Vec3 point(5, 4, -9);
        const Vec3 screen = camera->WorldToScreen(point);
        EXPECT_LT(glm::distance(screen, Vec3(390, 720, 4)), 0.01f);
        EXPECT_LT(glm::distance(camera->ScreenToWorld(screen), point), 0.001f);

        const Ray ray = camera->ScreenToRay(screen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.001f);
    }
}

TEST_F(Cameras, BelowTheNarrowestAspectTheViewKeepsItsWidthAndGrowsInHeight)
{
    auto* camera = Spawn("Camera: {fieldOfView: 90, narrowestAspect: 0.5625}")->Get<Camera>();
    // At distance 1 a 90 degree view is 1 high to each side. The last screen's aspect is about
    // 0.43, below the limit, so the half width stays 0.5625 and the half height becomes 0.5625 *
    // 1050 / 450 = 1.3125.
    const struct {
        int width, height;
        Vec2 half;
    } screens[] = {
        {720, 960, {0.75f, 1}}, {540, 960, {0.5625f, 1}}, {450, 1050, {0.5625f, 1.3125f}}};
    for (const auto& screen : screens) {
        Screen::SetSize(screen.width, screen.height);
        EXPECT_LT(glm::distance(camera->HalfViewAt(1), screen.half), 0.0001f) << screen.width;
        const Vec3 corner = camera->ViewportToWorld({1, 1, 1});
        EXPECT_LT(glm::distance(Vec2(corner), screen.half), 0.0001f) << screen.width;
    }
}

TEST_F(Cameras, VisibilityIsKnownWithDrawingOff)
{
    auto* camera = Spawn("{position: [0, 0, -8], Camera: {fieldOfView: 90}}")->Get<Camera>();
    SceneObject* line = Spawn("LineRenderer: {points: [[0, 0, 0], [0, 1, 0]]}");
    // The line runs from its position to 1 above it. At distance 8 the view reaches 8 up and down
    // and 4.5 sideways, so from y = -8.5 its upper end is still seen, while from 8.5 nothing is.
    const std::pair<Vec3, bool> places[] = {{{0, 0, 0}, true},     {{0, -8.5f, 0}, true},
                                            {{0, 8.5f, 0}, false}, {{5, 0, 0}, false},
                                            {{0, 0, -9}, false},   {{0, 0, 2000}, false}};
    for (const auto& [position, isVisible] : places) {
        line->SetPosition(position);
        EXPECT_EQ(line->Get<Renderer>()->IsVisible(), isVisible) << position.y << " " << position.z;
    }

    // Back where it was visible, so that the culling mask alone can hide it.
    line->SetPosition({});
    camera->SetCullingMask(Layer::Named("UI"));
    EXPECT_FALSE(line->Get<Renderer>()->IsVisible());
}

TEST_F(Cameras, PicturesOnSharedPagesAreOneDrawUntilTheScissorChanges)
{
    TexturePages pages;
    DrawList list;
    list.Begin(*Spawn("Camera: {}")->Get<Camera>());
    const std::array<QuadVertex, 4> quad;
    // Sizes run from 1 by 119 to 100 by 20 and the blend alternates, yet neither may split the
    // draw. With the white quad that makes 101 quads of 4 vertices.
    for (int i = 1; i <= 100; ++i)
        list.AddQuads(
            {pages.Add(Bitmap(i, 120 - i)).texture, i % 2 ? Blend::Alpha : Blend::Additive}, quad);
    list.AddQuads({pages.White().texture, Blend::Alpha, Rect{}}, quad);
    list.Finish();

    EXPECT_EQ(list.Blended().size(), 2u);
    EXPECT_EQ(list.QuadVertices().size(), 404u);
}

} // namespace
} // namespace Engine
