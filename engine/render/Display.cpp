/*
 * Owns the window, the device and the draw list, and runs each frame through them: every enabled
 * camera fills the list, which is sorted and then drawn over the cameras before it. Window mode
 * creates the graphics in Open, while offscreen mode waits until a picture is asked for. Without
 * either, the graphics stay null, so the functions test the mode first.
 */
#include "engine/render/Display.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TexturePages.h"
#include "engine/render/gl/GlDevice.h"

namespace Engine::Display {

namespace {

// Members are destroyed in reverse order, so the device goes while the window's OpenGL context
// still exists. Keep the window first.
struct Graphics {
    explicit Graphics(const WindowOptions& options) : window(options) {}

    Window window;
    GlDevice device;
    DrawList list;
};

DisplayMode mode = DisplayMode::None;
std::unique_ptr<Graphics> graphics;

/// The pages' pixels live on the device alone, so they go with it.
void DropGraphics()
{
    TexturePages::Shared().Clear();
    graphics.reset();
}

/// Offscreen, the driver is not even loaded before the first picture.
void PrepareGraphics()
{
    if (mode == DisplayMode::None)
        throw std::runtime_error("there is no picture while drawing is off");
    const glm::ivec2 size = Screen::Size();
    if (mode == DisplayMode::Offscreen &&
        (!graphics || graphics->window.PictureArea().size != size)) {
        // Dropped before the new one is made; a plain assignment would build the second window
        // while the first still stood.
        if (graphics)
            DropGraphics();
        graphics = std::make_unique<Graphics>(WindowOptions{.size = size, .offscreen = true});
    }
}

void DrawCameras()
{
    auto& [window, device, list] = *graphics;
    device.BeginFrame(window.PictureArea());
    for (const Camera* camera : Camera::All()) {
        list.Begin(*camera);
        Renderer::DrawAll(list);
        list.Finish();
        device.Draw(list, RenderSettings::Current());
    }
}

} // namespace

void Open(const ApplicationOptions& options)
{
    mode = options.display;
    // Set in every mode, because cameras take their aspect from the screen even when there is no
    // window.
    Screen::SetSize(options.width, options.height);
    if (mode != DisplayMode::Window)
        return;

    graphics =
        std::make_unique<Graphics>(WindowOptions{.size = {options.width, options.height},
                                                 .fullscreen = options.isFullscreen,
                                                 .framesPerSecond = options.framesPerSecond});
}

void Close()
{
    DropGraphics();
    mode = DisplayMode::None;
}

void PollEvents()
{
    if (mode == DisplayMode::Window && !graphics->window.PollEvents())
        Application::RequestQuit();
}

void Present()
{
    if (mode != DisplayMode::Window || graphics->window.IsLost())
        return;
    // A minimised window skips the drawing but still reaches Present below, which waits, so the
    // loop keeps its pace.
    if (!graphics->window.IsMinimized()) {
        DrawCameras();
        graphics->device.EndFrame();
    }
    graphics->window.Present();
}

Bitmap Capture()
{
    PrepareGraphics();
    DrawCameras();
    Bitmap picture = graphics->device.ReadPicture();
    graphics->device.EndFrame();
    return picture;
}

void DrawAndWait()
{
    PrepareGraphics();
    DrawCameras();
    graphics->device.EndFrame();
    // Blocks until the GPU has finished; without it, a timer would measure little more than the
    // handing over of commands.
    glFinish();
}

} // namespace Engine::Display
