#pragma once

#include "engine/base/Event.h"

#include <filesystem>
#include <vector>

namespace Engine {

enum class DisplayMode {
    Window,
    /// Draws the same picture without a display, and only when one is asked for.
    Offscreen,
    /// Draws nothing and never touches the graphics driver.
    None,
};

struct ApplicationOptions {
    DisplayMode display = DisplayMode::Window;
    int width = 540;
    int height = 960;
    bool isFullscreen = false;
    /// In a window 0 means uncapped. Without one this is the rate of the virtual clock.
    int framesPerSecond = 60;
    /// Empty means the user's own.
    std::filesystem::path dataFolder;
    /// Empty means DefaultContentRoots.
    std::vector<std::filesystem::path> contentRoots;
};

/// The running engine: brings its systems up, and down again in the reverse order. One a process.
class Application {
public:
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    /// Unloads the scenes and then the content, so that whatever saves when disabled does.
    ~Application();

    /// Gives the system back the memory that has been freed, so that what the process holds is
    /// what it uses. Worth a call after much has been let go at once.
    static void ReturnFreeMemory();

    /// Runs frames until a quit is requested.
    void Run();

    static const ApplicationOptions& Options();
    static void RequestQuit();
    static bool IsQuitRequested();
    static void CancelQuit();

    /// The repository, found from the program's own location.
    static std::filesystem::path ProjectFolder();
    /// The authored content, and then what the build made.
    static std::vector<std::filesystem::path> DefaultContentRoots();
};

} // namespace Engine
