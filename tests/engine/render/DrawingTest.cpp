/*
 * Draws small scenes and compares single pixels of the picture with expected colours. A test
 * spawns objects, calls Shoot to take the picture, and then asks Seen for the pixel under a point
 * of the scene, so every change to the scene needs another Shoot before it can be checked. The
 * colours are chosen so that each way of going wrong gives a different one. Some tests take
 * several pictures in a row to check what is carried over from one to the next.
 */
#include "engine/content/Content.h"
#include "engine/platform/Screen.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "tests/engine/render/TinyModel.h"
#include "tests/support/PictureTest.h"

#include <fstream>

namespace Engine {
namespace {

using Testing::Shows;

// Supplies the content and the main camera that the tests share. The camera stands at z = -8 and
// looks along +z, so a smaller z is nearer to it.
class Drawing : public Testing::PictureTest {
protected:
    void SetUp() override
    {
        WriteContent("Materials/Unlit.yaml", "{asset: Material, shading: Unlit}");
        WriteContent("Materials/Rock.yaml", "{asset: Material, receivesShadow: true, glow: 1}");
        WriteContent("Materials/Lit.yaml", "{asset: Material}");
        WriteContent("Tiny.glb", Testing::TinyModel());
        // The colours tell the slices apart: blue along the top edge, white in the middle and red
        // on the other three sides.
        WriteContent("Framed.svg", R"(<svg width="40" height="40" data-border="10">
            <rect width="40" height="40" fill="#f00"/><rect width="40" height="10" fill="#00f"/>
            <rect x="10" y="10" width="20" height="20" fill="#fff"/></svg>)");
        PictureTest::SetUp();
        camera = Spawn("{position: [0, 0, -8], Camera: {background: Color}}")->Get<Camera>();
    }

    // The placement is a block of lines parted by line breaks, while the renderer's fields go
    // inside braces and are parted by commas. An empty renderer text leaves an empty map, so the
    // model's own mesh and material stay in use.
    SceneObject* Square(std::string_view placement, std::string_view renderer = {})
    {
        return Spawn(
            fmt::format("base: Tiny#Square\n{}\nMeshRenderer: {{{}}}", placement, renderer));
    }

    // Projects with the main camera, even for objects that a second camera has drawn.
    Pixel Seen(Vec3 point) const { return PixelAt(camera->WorldToScreen(point)); }

    Handle<Camera> camera;
};

TEST_F(Drawing, NearSolidsCoverFarOnesAndSeeThroughOnesBlendOverThem)
{
    // Spawned before the red square behind it, so blending in the order of spawning would fail.
    // Alpha 0x80 leaves 127 of the red and adds 128 of the green, which gives 0x7f8000.
    Square("position: [0.75, 0, -1]", "tint: '#00ff0080'");
    Square("position: [-0.75, 0, -1]", "tint: '#0000ff'");
    Square("scale: 2", "tint: '#ff0000'");
    Square("position: [0, 2, 0]\nrotation: [0, 180, 0]");
    // A negative scale on one axis reverses the winding of the triangles; the face must still
    // count as a front.
    Square("position: [0, -2, 0]\nscale: [-1, 1, 1]");
    Shoot();

    EXPECT_THAT(Seen({0, 0, 0}), Shows(0xff0000));
    EXPECT_THAT(Seen({-0.6f, 0, -1}), Shows(0x0000ff));
    EXPECT_THAT(Seen({0.6f, 0, -1}), Shows(0x7f8000));
    EXPECT_THAT(Seen({0, 2, 0}), Shows(0x000000)) << "the back of a face";
    EXPECT_THAT(Seen({0, -2, 0}), Shows(0xffffff)) << "a mirrored face";
}

/// A software rasteriser is given a large mesh in parts: none of its triangles may go missing.
TEST_F(Drawing, AMeshOfManyTrianglesIsDrawnWholeBehindWhatIsNearer)
{
    // This makes 120 * 50 * 2 = 12000 triangles on 121 * 51 vertices.
    constexpr std::uint32_t Columns = 120;
    constexpr std::uint32_t Rows = 50;
    Mesh grid;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t row = 0; row <= Rows; ++row) {
        for (std::uint32_t column = 0; column <= Columns; ++column) {
            const auto here = static_cast<std::uint32_t>(grid.geometry.positions.size());
            const std::uint32_t above = here + Columns + 1;
            // Spreads the grid from -2 to 2 both ways, whatever its number of columns and rows.
            grid.geometry.positions.emplace_back(
                Vec2(column, row) / Vec2(Columns, Rows) * 4.0f - 2.0f, 0);
            grid.geometry.colors.push_back({1, 0, 0});
            // The last row and column only close the cells before them and start none of their
            // own.
            if (row < Rows && column < Columns)
                triangles.insert(triangles.end(),
                                 {here, here + 1, above + 1, here, above + 1, above});
        }
    }
    grid.geometry.AddPart("Unlit", triangles);
    grid.geometry.ComputeNormals();
    grid.geometry.Refresh();
    grid.materials = {Content::Load<Material>("Materials/Unlit")};
    Spawn("{}")->Add<MeshRenderer>()->SetMesh(&grid);
    Square("position: [1.5, 1.5, -1]\nscale: 0.5", "tint: '#0000ff'");
    Shoot();

    // Stops a little inside the edge at 2, so that pixels on the border of the mesh are not
    // counted.
    const Vec2 min = camera->WorldToScreen({-1.95f, -1.95f, 0});
    const Vec2 max = camera->WorldToScreen({1.95f, 1.95f, 0});
    int gaps = 0;
    for (float y = min.y; y < max.y; ++y) {
        for (float x = min.x; x < max.x; ++x) {
            const Pixel seen = PixelAt({x, y});
            // Pure red and pure blue both give a difference of 255 without green. The black
            // background gives 0 and so counts as a gap.
            gaps += seen.g > 8 || std::abs(seen.r - seen.b) < 240;
        }
    }
    EXPECT_EQ(gaps, 0) << "pixels neither red nor blue";
    // The scan accepts red here too, so this checks that the nearer square really covers the mesh.
    const Vec2 near = camera->WorldToScreen({1.5f, 1.5f, -1});
    EXPECT_THAT(PixelAt(near), Shows(0x0000ff));
}

/// Its depth is written in a pass of its own, which the colour pass must meet at every pixel.
TEST_F(Drawing, ASeeThroughSolidShowsItsNearSurfaceAloneWhereverItStands)
{
    Mesh layers;
    std::vector<std::uint32_t> triangles;
    // Two faces in one mesh, the one at z = 0 being nearer to the camera.
    for (const float z : {0.0f, 0.5f}) {
        const auto first = static_cast<std::uint32_t>(layers.geometry.positions.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
            layers.geometry.positions.emplace_back(corner, z);
            layers.geometry.colors.push_back({0, 1, 0});
        }
        triangles.insert(triangles.end(),
                         {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    layers.geometry.AddPart("Unlit", triangles);
    layers.geometry.ComputeNormals();
    layers.geometry.Refresh();
    layers.materials = {Content::Load<Material>("Materials/Unlit")};
    // On black, one layer at half opacity gives a green of 0x80. Both layers together would give
    // about 0xbf.
    Square("position: [0, 0, 5]\nscale: 9", "tint: '#000000'");

    // The second placement is turned about all three axes, so the depth varies from pixel to pixel
    // and the two passes have to compute the same value at each.
    const struct {
        Vec3 position;
        Vec3 euler;
    } placements[] = {{{0, 0, 0}, {0, 0, 0}}, {{0.3f, -0.2f, 1}, {17, -23, 41}}};
    for (const auto& [position, euler] : placements) {
        SceneObject* solid = Spawn("{}");
        solid->SetPosition(position);
        solid->SetEuler(euler);
        auto* renderer = solid->Add<MeshRenderer>();
        renderer->SetMesh(&layers);
        renderer->SetTint({1, 1, 1, 0.5f});
        Shoot();

        int wrong = 0;
        for (float x = -0.5f; x <= 0.5f; x += 0.05f)
            for (float y = -0.5f; y <= 0.5f; y += 0.05f)
                wrong += !testing::Value(Seen(solid->PointToWorld({x, y, 0})), Shows(0x008000));
        EXPECT_EQ(wrong, 0) << "points that show both layers or none, turned by " << euler.x;
        // Otherwise the solid would still stand in the picture of the next placement.
        solid->DestroyNow();
    }
}

TEST_F(Drawing, SortingOrderBeatsDistanceAndALaterCameraDrawsOnlyItsLayersOnTop)
{
    // The green square is nearest to both cameras, but is drawn by the first alone. The second
    // keeps that picture and draws its own layer over it, without regard to the square's depth.
    Square("position: [0, 0, -5]\nscale: 9", "tint: '#00ff00'");
    Spawn("{position: [0, 0, -8], Camera: {depth: 1, background: Keep, cullingMask: UI}}");
    camera->SetCullingMask(Layer());
    // Stands behind the sprite, so only its sorting order can bring it to the front.
    Spawn(R"({layer: UI, position: [0, 0, 3], ParticleSystem:
        {burst: 1, speed: 0, size: 1, color: '#ff00ff', sortingOrder: 1}})");
    Spawn("{layer: UI, SpriteRenderer: {sprite: Framed, size: 3}}");
    Shoot();

    EXPECT_THAT(Seen({0, 0, 0}), Shows(0xff00ff));
    EXPECT_THAT(Seen({1, 0, 0}), Shows(0xffffff));
    EXPECT_THAT(Seen({2, 0, 0}), Shows(0x00ff00));
}

TEST_F(Drawing, ASlicedDrawingKeepsItsBorderUprightAndSharp)
{
    // The sprite measures 4 by 2 in the scene. Its border of 10 pixels is 0.1 units, or 0.4 after
    // scaling, so the white middle ends at x = 1.6 and y = 0.6. Plain stretching would end it at x
    // = 1 instead.
    Spawn("{scale: 4, SpriteRenderer: {sprite: Framed, size: [1, 0.5]}}");
    Shoot();

    EXPECT_THAT(Seen({1.57f, 0, 0}), Shows(0xffffff));
    EXPECT_THAT(Seen({1.63f, 0, 0}), Shows(0xff0000));
    EXPECT_THAT(Seen({0, 0.63f, 0}), Shows(0x0000ff));
    EXPECT_THAT(Seen({0, -0.98f, 0}), Shows(0xff0000));
}

/// The device keeps the only copy of packed pictures, and the pages go with it: every picture is
/// packed again for the next one.
TEST_F(Drawing, PicturesPackedBeforeAndAfterTheFirstFrameOutliveTheDevice)
{
    // A picture file is never drawn at another size, so it shows that its file was packed again.
    const std::filesystem::path file = folder / "green.png";
    // Goes through a file, because WriteContent takes the encoded bytes.
    Bitmap(8, 8, {0, 255, 0, 255}).SavePng(file);
    std::ifstream bytes(file, std::ios::binary);
    WriteContent("Green.png", std::string(std::istreambuf_iterator<char>(bytes), {}));
    Spawn("{position: [-1.5, 0, 0], SpriteRenderer: {sprite: Framed, size: 2}}");
    Shoot();
    // Spawned after a picture was taken, so it has to join pages that are already in use.
    Spawn("{position: [1.5, 0, 0], SpriteRenderer: {sprite: Green, size: 2}}");
    Shoot();
    EXPECT_THAT(Seen({1.5f, 0, 0}), Shows(0x00ff00));

    // A picture of another size needs another device.
    Screen::SetResolution(270, 480);
    Shoot();
    EXPECT_THAT(Seen({-1.5f, 0, 0}), Shows(0xffffff));
    EXPECT_THAT(Seen({1.5f, 0, 0}), Shows(0x00ff00));
}

TEST_F(Drawing, SkinFollowsItsBonesAndShowsAuthoredOrRewrittenColours)
{
    SceneObject* rig = Spawn("{base: Tiny#Rig, position: 0}");
    // Moves one bone, so the part of the skin bound to it must follow: it now reaches beyond 2.4,
    // but not as far as 2.6.
    rig->FindChild("Top")->SetLocalPosition({0, 2, 0});
    Shoot();
    EXPECT_THAT(Seen({0, 2.4f, 0}), Shows(0x808080));
    EXPECT_THAT(Seen({0, 2.6f, 0}), Shows(0x000000));

    auto* flag = rig->GetInChildren<SkinnedMeshRenderer>();
    Mesh copy = *flag->SharedMesh();
    flag->SetMesh(&copy);
    // Draws the copy with its authored colours first, so that SetColors has to replace colours
    // that were already drawn.
    Shoot();
    copy.SetColors(std::vector(4, Color{1, 0, 0, 0.4f}));
    Shoot();
    EXPECT_THAT(Seen({0, 0, 0}), Shows(0xff0000)) << "alpha is a key, not opacity";
}

TEST_F(Drawing, AnOwnMaterialChangesOneRendererAndASharedOneTheRest)
{
    // The left square gets a material of its own before the shared one changes, so the flash
    // reaches the right square and leaves the left one red.
    Square("position: [-1, 0, 0]")->Get<Renderer>()->OwnMaterial()->SetColor("color", {1, 0, 0});
    Square("position: [1, 0, 0]")->Get<Renderer>()->SharedMaterial()->SetColor("flash", {0, 0, 1});
    Shoot();

    EXPECT_THAT(Seen({-1, 0, 0}), Shows(0xff0000));
    EXPECT_THAT(Seen({1, 0, 0}), Shows(0x0000ff));
}

TEST_F(Drawing, TheLatestEnvironmentGivesSkyFogAndLight)
{
    camera->SetBackgroundKind(Camera::Background::Sky);
    Spawn("Environment: {sky: {top: '#0000ff', bottom: '#ffff00', spread: 10}}");
    // The later environment wins while it is active. Its ambient and fill light are off, so the
    // red key, shining along +z onto the faces, is the whole light.
    SceneObject* night = Spawn(R"(Environment: {ambientSky: '#000000', ambientGround: '#000000',
        key: {color: '#ff0000', intensity: 1, direction: [0, 0, 1]}, fill: {intensity: 0},
        fog: {enabled: true, color: '#00ff00', start: 10, end: 20}})");
    Square("position: [-1, 0, 0]", "material: Materials/Lit");
    // About 28 from the camera and so past the fog's end at 20, it shows the fog's colour alone.
    // The square at distance 8 lies before the fog's start at 10.
    Square("position: [2, 0, 20]", "material: Materials/Lit");
    Shoot();
    EXPECT_THAT(Seen({-1, 0, 0}), Shows(0xff0000));
    EXPECT_THAT(Seen({2, 0, 20}), Shows(0x00ff00));

    // With the later one inactive the first environment is current again, and the new top colour
    // goes into that one; its yellow bottom shows that it is the first.
    night->SetActive(false);
    RenderSettings::Current().sky.top = {0, 1, 1};
    Shoot();
    EXPECT_THAT(Seen({0, 4, 0}), Shows(0x00ffff));
    EXPECT_THAT(Seen({0, -4, 0}), Shows(0xffff00));
}

TEST_F(Drawing, AContactShadowFallsOnlyOnWhatReceivesIt)
{
    Square("position: [-1, 0, 0.15]\nscale: 2", "material: Materials/Rock");
    Square("position: [1, 0, 0.15]\nscale: 2");
    // Half opaque black leaves 127 of 255 on the receiver. The other square lies just as close but
    // does not receive it, and the third point is outside the radius of 0.8.
    Spawn("ContactShadow: {radius: 0.8, color: '#00000080'}");
    Shoot();

    EXPECT_THAT(Seen({-0.3f, 0, 0.15f}), Shows(0x7f7f7f));
    EXPECT_THAT(Seen({0.3f, 0, 0.15f}), Shows(0xffffff));
    EXPECT_THAT(Seen({-1.5f, 0, 0.15f}), Shows(0xffffff));
}

TEST_F(Drawing, ATrailCoversTheRecentPathAndEndsWithItsTime)
{
    SceneObject* mover = Spawn("TrailRenderer: {width: 0.5, seconds: 1, color: '#ff0000'}");
    // One frame for each step of 0.1, which takes far less than the trail's second, so the whole
    // path to y = 2 is still covered. The trail reaches 0.25 to each side.
    for (int step = 0; step <= 20; ++step) {
        mover->SetPosition({0, static_cast<float>(step) * 0.1f, 0});
        RunFrames();
    }
    Shoot();
    EXPECT_THAT(Seen({0, 0.55f, 0}), Shows(0xff0000));
    EXPECT_THAT(Seen({0.4f, 0.55f, 0}), Shows(0x000000));

    RunFor(1);
    Shoot();
    EXPECT_THAT(Seen({0, 0.55f, 0}), Shows(0x000000));
}

TEST_F(Drawing, ThePictureIsTheSameFarUpTheWall)
{
    SceneObject* rig = Spawn("{base: Tiny#Rig, position: 0, rotation: [20, 30, 40], scale: 3}");
    camera->Owner().SetEuler({7, 3, 0});
    Shoot();
    // A copy, since the next Shoot replaces the picture.
    const Bitmap low = picture;
    // Near 5000 neighbouring floats lie about 0.0005 apart, enough to change edge pixels if
    // vertices were placed in scene coordinates. Moving the camera along keeps the view itself the
    // same.
    for (SceneObject* object : {rig, &camera->Owner()})
        object->SetPosition(object->Position() + Vec3(0, 5000, 0));
    Shoot();

    // Without this, two empty pictures would pass the comparison below.
    EXPECT_THAT(Seen({0, 5000, 0}), Shows(0x808080));
    EXPECT_TRUE(
        std::equal(&low.At(0, 0), &low.At(0, 0) + low.Width() * low.Height(), &picture.At(0, 0)));
}

TEST_F(Drawing, AForcedResolutionChangesThePicturesSize)
{
    Square("position: [1, 1, 0]");
    Shoot();
    // The camera projects for the new size as well, so Seen still finds the same point in the
    // smaller picture.
    Screen::SetResolution(270, 480);
    Shoot();

    EXPECT_EQ(picture.Width(), 270);
    EXPECT_THAT(Seen({1, 1, 0}), Shows(0xffffff));
}

} // namespace
} // namespace Engine
