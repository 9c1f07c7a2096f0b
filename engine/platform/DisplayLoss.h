#pragma once

struct SDL_Window;

/// The display can go away under a running game, as when its X server stops. The X library's own
/// answer is to exit on the spot, inside whichever call noticed, which neither saves the player's
/// progress nor ever gets the window closed. Watched, the loss only marks the display as gone: the
/// calls that follow return at once, the frame ends, the game quits in order and saves as it
/// does, and the window is left for the end of the process to take.
namespace Engine::DisplayLoss {

/// Does nothing for a window that another kind of display shows.
void Watch(SDL_Window* window);
bool HasHappened();

} // namespace Engine::DisplayLoss
