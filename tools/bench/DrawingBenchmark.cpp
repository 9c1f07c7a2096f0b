/*
 * Builds a wall of triangles in code, sets it in a loaded scene whose interface cell is copied
 * until there are 50, and times the drawn frames. The wall is attached and the cells are copied
 * before the first frame runs, so all the frames carry the same load.
 */
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "tools/bench/Benchmarks.h"
#include "tools/bench/Figures.h"
#include "tools/bench/FrameTimer.h"

namespace DevTool {

namespace {

using Engine::Vec2;

// 100 by 150 cells of two triangles each make 30,000 triangles, on 101 by 151 = 15,251 vertices.
constexpr std::uint32_t WallColumns = 100;
constexpr std::uint32_t WallRows = 150;
constexpr Vec2 WallSize{4.3f, 7.65f};
/// Each is a picture and a label.
constexpr int CellCount = 50;
constexpr int WarmUpFrames = 30;
constexpr int TimedFrames = 300;

std::unique_ptr<Engine::Mesh> MakeWall()
{
    auto wall = std::make_unique<Engine::Mesh>();
    Engine::Geometry& geometry = wall->geometry;
    Engine::Random random;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t row = 0; row <= WallRows; ++row) {
        for (std::uint32_t column = 0; column <= WallColumns; ++column) {
            const auto here = static_cast<std::uint32_t>(geometry.positions.size());
            // A row holds one vertex more than it has cells. Vertex 0 has vertex 101 above it, so
            // the first cell is 0, 1, 102 and 0, 102, 101.
            const std::uint32_t above = here + WallColumns + 1;
            // The wall is centred on its origin: column 0 lies at x = -2.15 and column 100 at
            // 2.15.
            const Vec2 place = (Vec2(column, row) / Vec2(WallColumns, WallRows) - 0.5f) * WallSize;
            geometry.positions.emplace_back(place, random.Range(0.15f, 0.18f));
            geometry.colors.push_back({0.6f, 0.55f, 0.5f});
            if (row < WallRows && column < WallColumns)
                triangles.insert(triangles.end(),
                                 {here, here + 1, above + 1, here, above + 1, above});
        }
    }
    // Must follow the loops, because the indices of a cell point ahead to the row above it. The
    // normals in turn need the triangles.
    geometry.AddPart("Lit", triangles);
    geometry.ComputeNormals();
    geometry.Refresh();
    wall->materials = {Engine::Content::Load<Engine::Material>("Materials/Lit")};
    return wall;
}

} // namespace

void BenchDrawing(Engine::ApplicationOptions options)
{
    options.display = Engine::DisplayMode::Offscreen;
    options.contentRoots.push_back(Engine::Application::ProjectFolder() / "tests/content/Showroom");
    const Engine::Application application(options);

    Engine::Scene::Load("FrameBudget");
    const auto wall = MakeWall();
    Engine::SceneObject::Create("Wall")->Add<Engine::MeshRenderer>()->SetMesh(wall.get());
    const Engine::SceneObject* cell = Engine::FindObjectNamed("Cell");
    // Starts at 1 because the loaded cell is the first of the 50.
    for (int i = 1; i < CellCount; ++i)
        Engine::Instantiate(cell, cell->Parent());

    FrameTimer timer;
    for (int frame = 0; frame < WarmUpFrames + TimedFrames; ++frame) {
        timer.RunFrame();
        // Frames 0 to 29 run without being kept, which leaves the costs of first use out of the
        // median.
        if (frame >= WarmUpFrames)
            timer.KeepLatest();
    }
    Report("Frame of 30,000 triangles, 5 figures and 100 elements",
           timer.Percentile(&FrameTimer::Frame::whole, 0.5), "ms", 8);
    timer.ReportProcessorTime();
}

} // namespace DevTool
