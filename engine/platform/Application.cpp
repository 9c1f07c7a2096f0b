#include "engine/platform/Application.h"

#include "engine/RegisterEngine.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Layer.h"
#include "engine/scene/LifeCycle.h"
#include "engine/scene/Scene.h"
#include "engine/services/Storage.h"

#include <malloc.h>
#include <mutex>

namespace Engine {
namespace {

ApplicationOptions currentOptions;
bool isQuitRequested = false;

/// The C library raises both thresholds to the size of the largest block freed so far, after which
/// a freed song or texture stays with the process for good. Fixed, a block this large comes
/// straight from the system and goes straight back, and a free tail this large is returned. The
/// driver's buffers for a frame stay below it, so that they are not mapped afresh every frame.
constexpr int LargeBlockBytes = 8 << 20;
constexpr int ReturnedTailBytes = 4 << 20;

void KeepMemoryThresholdsFixed()
{
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, ReturnedTailBytes);
}

std::filesystem::path ProgramFolder()
{
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

void ReadInput()
{
    Display::PollEvents();
    Input::BeginFrame();
    for (const Input::Event& event : Input::Events())
        if (std::holds_alternative<Input::FocusEvent>(event))
            LifeCycle::ReportFocus(Input::HasFocus());
}

void OpenContent(const std::vector<std::filesystem::path>& roots)
{
    for (const std::filesystem::path& root : roots)
        Content::AddRoot(root);
    Content::Find<LayerTable>("Layers");
}

} // namespace

Application::Application(ApplicationOptions options)
{
    static std::once_flag registered;
    std::call_once(registered, [] {
        KeepMemoryThresholdsFixed();
        FrameLoop::Add(FramePhase::Input, &ReadInput);
        RegisterEngine();
    });

    if (options.contentRoots.empty())
        options.contentRoots = DefaultContentRoots();
    if (options.dataFolder.empty())
        options.dataFolder = Storage::DefaultFolder();
    if (options.display != DisplayMode::Window)
        Clock::MakeVirtual(1.0 / options.framesPerSecond);
    currentOptions = std::move(options);
    isQuitRequested = false;

    Storage::SetFolder(currentOptions.dataFolder);
    OpenContent(currentOptions.contentRoots);
    Display::Open(currentOptions);
}

Application::~Application()
{
    try {
        Scene::UnloadAll();
        Content::UnloadAll();
        // An asset that was being disabled may have asked for a service object.
        Scene::UnloadAll();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    Display::Close();
    ReturnFreeMemory();
}

void Application::ReturnFreeMemory()
{
    malloc_trim(0);
}

void Application::Run()
{
    while (!isQuitRequested)
        FrameLoop::RunFrame();
}

const ApplicationOptions& Application::Options()
{
    return currentOptions;
}

void Application::RequestQuit()
{
    isQuitRequested = true;
}

bool Application::IsQuitRequested()
{
    return isQuitRequested;
}

void Application::CancelQuit()
{
    isQuitRequested = false;
}

std::filesystem::path Application::ProjectFolder()
{
    // A build lies in build/PRESET below the repository; an installed program beside its content.
    const std::filesystem::path repository = ProgramFolder().parent_path().parent_path();
    return std::filesystem::is_directory(repository / "content") ? repository : ProgramFolder();
}

std::vector<std::filesystem::path> Application::DefaultContentRoots()
{
    return {ProjectFolder() / "content", ProgramFolder() / "content"};
}

} // namespace Engine
