/*
 * Opens an SDL window with an OpenGL ES 3.0 context, turns its events into Input's and paces the
 * frames. PollEvents forwards what has happened and then refits the picture; Present swaps the
 * drawn frame in and sleeps until the next is due. FitPicture keeps the drawable size and the
 * picture's area within it, and mouse and finger positions are converted through both. Since SDL
 * calls can hang or fail once the display has gone, DisplayLoss is asked before polling, swapping
 * and closing.
 */
#include "engine/platform/Window.h"

#include "engine/input/Input.h"
#include "engine/platform/DisplayLoss.h"
#include "engine/platform/Screen.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <thread>

namespace Engine {

namespace {

using namespace std::chrono_literals;

constexpr glm::ivec2 PreferredSize{540, 960};
constexpr glm::ivec2 SmallestSize{180, 320};
constexpr float NarrowestAspect = 9.0f / 21.0f;
constexpr float WidestAspect = 3.0f / 4.0f;
constexpr int TitleBarAllowance = 64;
constexpr int SamplesOnGpu = 4;
/// The rate that stands for "as fast as the display", on a GPU.
constexpr int DisplayRate = 60;
constexpr std::chrono::nanoseconds MinimizedFrame = 50ms;
/// Holds the pace where a driver accepts the request to wait for the display and then does not.
constexpr std::chrono::nanoseconds FrameAt250 = 4ms;

// Needs a current context, which a successful TryOpen leaves behind. A missing name matches
// nothing and so counts as a GPU.
bool IsSoftwareRasteriser()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](auto word) { return renderer.find(word) != renderer.npos; });
}

glm::ivec2 SizeForDisplay()
{
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        return PreferredSize;
    // Only the height limits the size, and the shape is kept: 800 usable rows leave 736, for a
    // window of about 414 by 736, while 1080 rows leave room for the full size.
    const float room = static_cast<float>(usable.h - TitleBarAllowance);
    return Vec2(PreferredSize) * std::min(room / PreferredSize.y, 1.0f);
}

// Relies on Key listing its letters, and its digits, one after another in order.
Key Offset(Key first, int steps)
{
    return static_cast<Key>(static_cast<int>(first) + steps);
}

Key ToKey(SDL_Keysym symbol)
{
    static constexpr std::pair<SDL_Keycode, Key> Named[] = {
        {SDLK_ESCAPE, Key::Back},   {SDLK_AC_BACK, Key::Back},
        {SDLK_RETURN, Key::Enter},  {SDLK_KP_ENTER, Key::Enter},
        {SDLK_SPACE, Key::Space},   {SDLK_TAB, Key::Tab},
        {SDLK_DELETE, Key::Delete}, {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_HOME, Key::Home},     {SDLK_END, Key::End},
        {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},         {SDLK_DOWN, Key::Down}};
    for (const auto& [code, key] : Named) {
        if (code == symbol.sym)
            return key;
    }
    // The symbol is tried before the scancode, so letters follow the player's layout, not their
    // place on the board.
    if (symbol.sym >= SDLK_a && symbol.sym <= SDLK_z)
        return Offset(Key::A, symbol.sym - SDLK_a);
    if (symbol.sym >= SDLK_0 && symbol.sym <= SDLK_9)
        return Offset(Key::Digit0, symbol.sym - SDLK_0);
    // A layout without Latin letters still has the keys in their places.
    if (symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z)
        return Offset(Key::A, symbol.scancode - SDL_SCANCODE_A);
    return Key::None;
}

void MatchTextInput()
{
    // Runs at each poll, but SDL is told only when its state differs from what Input wants.
    if (Input::WantsText() && !SDL_IsTextInputActive())
        SDL_StartTextInput();
    else if (!Input::WantsText() && SDL_IsTextInputActive())
        SDL_StopTextInput();
}

} // namespace

Window::Window(WindowOptions options) : _options(std::move(options))
{
    StartVideo();
    SDL_Rect display{};
    SDL_GetDisplayBounds(0, &display);
    _options.size = OpeningSize(_options, {display.w, display.h});

    // Only a context can tell what draws it, so a real GPU gets its window on the second try.
    bool isOpen = TryOpen(0);
    _isSoftware = isOpen && IsSoftwareRasteriser();
    const bool hasGpu = isOpen && !_options.offscreen && !_isSoftware;
    // Multisampling is a wish: if the driver refuses it, a plain window is opened again. Each try
    // closes the window before it.
    if (hasGpu)
        isOpen = TryOpen(SamplesOnGpu) || TryOpen(0);
    if (!isOpen) {
        // Copied before the clean-up, whose own SDL calls may replace the message.
        const std::string why = SDL_GetError();
        Close();
        // The destructor does not run when a constructor throws, so video is shut down here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error(fmt::format("cannot draw with OpenGL ES 3.0: {}", why));
    }

    // The order of the tests matters: the driver is asked to wait only if the rate and the GPU
    // call for it, and a refusal falls back to sleeping between frames.
    const bool waitsForDisplay =
        _options.framesPerSecond == DisplayRate && hasGpu && SDL_GL_SetSwapInterval(1) == 0;
    if (!waitsForDisplay)
        SDL_GL_SetSwapInterval(0);
    // A rate of 30 gives about 33.3 ms a frame. Where the display sets the pace, the 4 ms is only
    // a floor beneath it.
    if (_options.framesPerSecond > 0)
        _shortestFrame = waitsForDisplay ? FrameAt250 : 1'000'000'000ns / _options.framesPerSecond;

    if (!_options.offscreen) {
        DisplayLoss::Watch(_window);
        SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
        // Windows are created hidden, so the player never sees the one that was opened just to
        // learn what draws it.
        SDL_ShowWindow(_window);
        if (float dotsPerInch = 0; SDL_GetDisplayDPI(0, nullptr, nullptr, &dotsPerInch) == 0)
            Screen::SetDotsPerInch(dotsPerInch);
    }
    FitPicture();
}

glm::ivec2 Window::OpeningSize(const WindowOptions& options, glm::ivec2 display)
{
    // The display's size stays zero if SDL could not tell it; fullscreen then falls through to the
    // choices below.
    if (options.fullscreen && display.x > 0 && display.y > 0)
        return display;
    if (options.size.x > 0 && options.size.y > 0)
        return options.size;
    return options.offscreen ? PreferredSize : SizeForDisplay();
}

Window::~Window()
{
    Close();
    if (!DisplayLoss::HasHappened())
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::StartVideo()
{
    // With both translations off, a touch arrives once as a finger and a click once as a mouse
    // button, not as both.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (_options.offscreen) {
        // Override priority makes this win even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls this window, so an interrupt turned into an event would be lost.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("SDL_VIDEODRIVER")) {
        // Left to itself the library falls back to a driver that shows nothing.
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        // SDL tries the names in order, so Wayland is used only if X11 fails. A driver named in
        // the environment skips this choice.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(
            fmt::format("no display to show the game on ({})", SDL_GetError()));
}

bool Window::TryOpen(int samples)
{
    Close();
    // SDL picks the framebuffer format when it creates the window, so these must be set before
    // that and not just before the context.
    const std::pair<SDL_GLattr, int> attributes[] = {
        {SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
        {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
        {SDL_GL_CONTEXT_MINOR_VERSION, 0},
        {SDL_GL_RED_SIZE, 8},
        {SDL_GL_GREEN_SIZE, 8},
        {SDL_GL_BLUE_SIZE, 8},
        {SDL_GL_DEPTH_SIZE, 24},
        {SDL_GL_STENCIL_SIZE, 8},
        {SDL_GL_MULTISAMPLEBUFFERS, samples > 0},
        {SDL_GL_MULTISAMPLESAMPLES, samples}};
    for (const auto& [attribute, value] : attributes)
        SDL_GL_SetAttribute(attribute, value);

    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (_options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(_options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, _options.size.x, _options.size.y, flags);
    // If this fails the window stays, for the next TryOpen or the constructor's Close to destroy.
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    return _context != nullptr;
}

void Window::Close()
{
    // Closing would wait for ever for a display that has gone.
    if (DisplayLoss::HasHappened()) {
        // The handles are dropped without being freed, which also keeps a second Close from
        // touching them.
        _context = nullptr;
        _window = nullptr;
        return;
    }
    if (_context)
        SDL_GL_DeleteContext(std::exchange(_context, nullptr));
    if (_window)
        SDL_DestroyWindow(std::exchange(_window, nullptr));
}

void Window::FitPicture()
{
    SDL_GL_GetDrawableSize(_window, &_pixelSize.x, &_pixelSize.y);
    // An empty drawable would otherwise divide by zero here and in the conversions.
    _pixelSize = glm::max(_pixelSize, 1);

    const bool isForced = Screen::ForcedResolution().x > 0;
    const Vec2 room = _pixelSize;
    float aspect = room.x / room.y;
    // A forced resolution keeps its own shape whatever the window's. An offscreen picture fills
    // its whole surface, so only a visible window has its shape limited.
    if (isForced)
        aspect = Screen::Aspect();
    else if (!_options.offscreen)
        aspect = Clamp(aspect, NarrowestAspect, WidestAspect);

    // Fits the largest picture of that shape. A window of 1920 by 1080 is limited to 3:4, giving
    // 810 by 1080, centred with 555 columns free on the left.
    const glm::ivec2 size = glm::round(glm::min(room, Vec2(room.y * aspect, room.x / aspect)));
    _pictureArea = {(_pixelSize - size) / 2, glm::max(size, 1)};
    // A forced size must survive resizing; only the area it is stretched over changes.
    if (!isForced)
        Screen::SetSize(size.x, size.y);
}

bool Window::PollEvents()
{
    if (DisplayLoss::HasHappened())
        return false;
    MatchTextInput();
    bool staysOpen = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Once a quit is seen the answer stays false, yet the remaining events are still
        // forwarded.
        staysOpen = staysOpen && event.type != SDL_QUIT;
        Forward(event);
    }
    // Resize events are not handled one by one: refitting after the queue is empty covers them.
    FitPicture();
    return staysOpen && !DisplayLoss::HasHappened();
}

void Window::Forward(const SDL_Event& event)
{
    using Kind = Input::FingerEvent::Kind;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Only the left button counts as a finger; the others are dropped.
        if (event.button.button == SDL_BUTTON_LEFT)
            Input::Queue(Input::FingerEvent{event.button.state ? Kind::Down : Kind::Up,
                                            Input::MouseFinger,
                                            MouseToScreen(event.button.x, event.button.y)});
        break;
    case SDL_MOUSEMOTION:
        // Sent whether or not a button is held, so Input can see moves without a Down before them.
        Input::Queue(Input::FingerEvent{Kind::Move, Input::MouseFinger,
                                        MouseToScreen(event.motion.x, event.motion.y)});
        break;
    case SDL_MOUSEWHEEL:
        Input::Queue(Input::WheelEvent{MouseToScreen(event.wheel.mouseX, event.wheel.mouseY),
                                       event.wheel.preciseY});
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        ForwardFinger(event);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        // SDL repeats the event while a key is held, so several downs may come before one up.
        if (const Key key = ToKey(event.key.keysym); key != Key::None)
            Input::Queue(Input::KeyEvent{key, event.type == SDL_KEYDOWN});
        break;
    case SDL_TEXTINPUT:
        Input::Queue(Input::TextEvent{event.text.text});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
            Input::Queue(Input::FocusEvent{true});
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            Input::Queue(Input::FocusEvent{false});
        break;
    default:
        // The game has no use for the window's other events.
        break;
    }
}

void Window::ForwardFinger(const SDL_Event& event)
{
    using Kind = Input::FingerEvent::Kind;
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down
                      : event.type == SDL_FINGERUP ? Kind::Up
                                                   : Kind::Move;
    // SDL's finger ids have 64 bits. Keeping the low 31 makes one fit an int without turning
    // negative.
    const int finger = static_cast<int>(event.tfinger.fingerId & SDL_MAX_SINT32);
    Input::Queue(
        Input::FingerEvent{kind, finger, FractionToScreen({event.tfinger.x, event.tfinger.y})});
}

Vec2 Window::MouseToScreen(int x, int y) const
{
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    // Mouse positions are in window units, which on a high-density display are not pixels; a
    // fraction holds for both. The half aims at the middle of the unit, and the limit of 1
    // prevents dividing by zero.
    return FractionToScreen((Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1)));
}

Vec2 Window::FractionToScreen(Vec2 fraction) const
{
    // SDL counts from the top and Screen from the bottom, hence the flip.
    const Vec2 pixel = Vec2(fraction.x, 1 - fraction.y) * Vec2(_pixelSize);
    // With the picture 810 wide at column 555 of 1920, the middle gives (960 - 555) / 810 = 0.5,
    // or 405 on a screen 810 wide. Points beside the picture are not clamped: the left edge gives
    // -555.
    return (pixel - Vec2(_pictureArea.origin)) / Vec2(_pictureArea.size) * Screen::Size();
}

bool Window::IsLost()
{
    return DisplayLoss::HasHappened();
}

bool Window::IsMinimized() const
{
    return (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present()
{
    // Asked again right before the swap, the one step of a frame that speaks to the display: it
    // may have gone while the frame was drawn.
    if (DisplayLoss::HasHappened())
        return;
    if (IsMinimized()) {
        // Nothing is swapped while minimized, so neither the display nor the schedule would slow
        // the loop; this holds it to at most 20 frames a second.
        std::this_thread::sleep_for(MinimizedFrame);
        return;
    }
    SDL_GL_SwapWindow(_window);
    WaitForNextFrame();
}

void Window::WaitForNextFrame()
{
    // A late frame moves the schedule, so that the next ones do not hurry to catch up.
    _nextFrame = std::max(_nextFrame + _shortestFrame, std::chrono::steady_clock::now());
    // If a frame is due 16 ms after the last and its work took 10, this sleeps for about 6. When
    // the schedule is already at the present it returns at once.
    std::this_thread::sleep_until(_nextFrame);
}

} // namespace Engine
