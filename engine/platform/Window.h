#pragma once

#include "engine/base/Math.h"

#include <chrono>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

struct WindowOptions {
    std::string title = "Crimp";
    /// Zero picks a portrait size that fits the display.
    glm::ivec2 size;
    bool fullscreen = false;
    /// Draws the same picture without a display.
    bool offscreen = false;
    /// 0 is uncapped.
    int framesPerSecond = 60;
};

/// The window and its OpenGL ES 3.0 context. It keeps Screen up to date and queues the player's
/// input. A window too wide or too narrow for a phone's picture gets black bars.
class Window {
public:
    /// A rectangle of the window's pixels, from its bottom left corner.
    struct Area {
        glm::ivec2 origin;
        glm::ivec2 size;
    };

    /// Throws std::runtime_error with one line that the player can act on.
    explicit Window(WindowOptions options);
    /// The size that the window opens at, for a display of this size. A full-screen window takes
    /// the whole display from the start: where no window manager stretches it, the library would
    /// report the display's size while the window kept the one that it was opened at.
    static glm::ivec2 OpeningSize(const WindowOptions& options, glm::ivec2 display);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// False once the player has asked to close the window.
    bool PollEvents();
    bool IsMinimized() const;
    /// The display has gone away: nothing can be drawn, and the game should quit.
    static bool IsLost();
    /// Where the picture goes.
    Area PictureArea() const { return _pictureArea; }
    /// Whether the processor draws the picture, with no GPU.
    bool IsSoftware() const { return _isSoftware; }

    /// Shows what was drawn, unless minimised, and waits for the next frame's turn.
    void Present();

private:
    void StartVideo();
    bool TryOpen(int samples);
    void Close();
    void FitPicture();
    void Forward(const SDL_Event& event);
    void ForwardFinger(const SDL_Event& event);
    Vec2 MouseToScreen(int x, int y) const;
    /// From (0, 0) at the window's top left to (1, 1).
    Vec2 FractionToScreen(Vec2 fraction) const;
    void WaitForNextFrame();

    WindowOptions _options;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    glm::ivec2 _pixelSize;
    Area _pictureArea;
    std::chrono::nanoseconds _shortestFrame{};
    std::chrono::steady_clock::time_point _nextFrame;
    bool _isSoftware = false;
};

} // namespace Engine
