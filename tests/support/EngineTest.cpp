/*
 * Gives each test its own engine in a temporary folder. The constructor fills the options, SetUp
 * starts the application from them, and the destructor stops it and deletes the folder, so a
 * changed option must be set before SetUp runs. Every wait steps the frame loop and measures time
 * on the engine's clock.
 */
#include "tests/support/EngineTest.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "engine/content/Content.h"
#include "engine/scene/FrameLoop.h"
#include "engine/services/local/Desktop.h"
#include "engine/services/local/LocalGameServices.h"

#include <cstdlib>
#include <fstream>

namespace Testing {
namespace {

std::filesystem::path MakeTemporaryFolder()
{
    // mkdtemp overwrites the six X's in place, so the pattern must be a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "crimp-test-XXXXXX";
    return mkdtemp(pattern.data());
}

} // namespace

EngineTest::EngineTest() : folder(MakeTemporaryFolder())
{
    options.display = Engine::DisplayMode::None;
    options.dataFolder = folder / "data";
    options.contentRoots = {folder / "content"};
}

EngineTest::~EngineTest()
{
    // The application ends before the folder that its options point into is deleted.
    application.reset();
    std::filesystem::remove_all(folder);
}

void EngineTest::SetUp()
{
    Engine::Random::Shared().Seed(1);
    application.emplace(options);
    Engine::Device::Install<Engine::Desktop>();
    Engine::Analytics::Install<Engine::AnalyticsLog>();
    Engine::Advertisements::Install<Engine::LocalAdvertisements>();
    Engine::GameServices::Install<Engine::LocalGameServices>();
}

void EngineTest::UseGameContent()
{
    const auto roots = Engine::Application::DefaultContentRoots();
    // Inserting before the last element keeps the test's own root last: game roots A and B give A,
    // B, own.
    options.contentRoots.insert(options.contentRoots.end() - 1, roots.begin(), roots.end());
}

void EngineTest::WriteContent(const std::filesystem::path& path, std::string_view text)
{
    const std::filesystem::path file = folder / "content" / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
    // Before the start, the options already carry this root; only a running engine must be told of
    // it.
    if (IsEngineRunning())
        Engine::Content::AddRoot(folder / "content");
}

Engine::SceneObject* EngineTest::Spawn(std::string_view yaml, Engine::SceneObject* parent)
{
    // The counter gives each spawn its own path, so a second template never replaces the first.
    const std::string path = "Spawned/" + std::to_string(++_spawnCount) + "/Root";
    WriteContent(path + ".yaml", yaml);
    return Engine::Instantiate(Engine::Content::Find<Engine::SceneObject>(path), parent);
}

void EngineTest::RunFrames(int count)
{
    for (int i = 0; i < count; ++i)
        Engine::FrameLoop::RunFrame();
}

void EngineTest::RunFor(float realSeconds)
{
    RunUntil([] { return false; }, realSeconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float realSeconds)
{
    // The microsecond absorbs rounding: 0.15 s at 60 frames a second is nine frames, and a sum
    // just short of it would otherwise cost a tenth.
    const double deadline = Engine::Clock::ExactRealTime() + realSeconds - 1e-6;
    // Tested before the first frame, so a condition that already holds runs none.
    while (!condition()) {
        if (Engine::Clock::ExactRealTime() >= deadline)
            return false;
        Engine::FrameLoop::RunFrame();
    }
    return true;
}

} // namespace Testing
