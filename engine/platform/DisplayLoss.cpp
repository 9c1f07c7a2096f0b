#include "engine/platform/DisplayLoss.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <atomic>
#include <sys/socket.h>

namespace Engine::DisplayLoss {
namespace {

std::atomic<bool> hasHappened = false;
Display* watchedDisplay = nullptr;

int NoteLoss(Display*)
{
    if (!hasHappened.exchange(true))
        Log::Error("The display has gone away: the game saves and quits.");
    return 0;
}

/// A connection that the server has closed reads as its end, without waiting. Drawing into a
/// window whose display is gone brings the rasteriser down, so this is asked before each frame.
bool IsConnectionClosed()
{
    char byte = 0;
    return watchedDisplay &&
           recv(ConnectionNumber(watchedDisplay), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

/// Returning, in place of exiting, leaves the connection marked as broken.
void StayAlive(Display*, void*) {}

} // namespace

void Watch(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    watchedDisplay = info.info.x11.display;
    XSetIOErrorHandler(&NoteLoss);
    XSetIOErrorExitHandler(watchedDisplay, &StayAlive, nullptr);
}

bool HasHappened()
{
    if (!hasHappened && IsConnectionClosed())
        NoteLoss(watchedDisplay);
    return hasHappened;
}

} // namespace Engine::DisplayLoss
