#pragma once

#include "engine/platform/Application.h"
#include "engine/render/Bitmap.h"

/// Shows what the cameras see: in a window every frame, offscreen only when a picture is asked
/// for, or not at all.
namespace Engine::Display {

/// Throws std::runtime_error, with one line for the player, when there can be no window.
void Open(const ApplicationOptions& options);
void Close();

/// Queues the window's input, and requests a quit when the player closes it.
void PollEvents();
/// Draws the frame, shows it and waits for the next one's turn. Does nothing without a window.
void Present();

/// Draws the scene as it stands. Throws std::runtime_error when drawing is off.
Bitmap Capture();
/// Draws the scene and waits until it is done, for timing.
void DrawAndWait();

} // namespace Engine::Display
