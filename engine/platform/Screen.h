#pragma once

#include "engine/base/Math.h"

/// The picture that the player sees. Screen positions are its pixels, counted from the bottom left
/// corner; on a high-density display they are the display's real pixels.
namespace Engine::Screen {

int Width();
int Height();
Vec2 Size();
/// Width over height.
float Aspect();
float DotsPerInch();

/// Draws at this size from now on, stretched over the window.
void SetResolution(int width, int height);
/// Stops the display from dimming.
void KeepAwake();

/// For the window, and for tests that have none.
void SetSize(int width, int height);
void SetDotsPerInch(float dotsPerInch);
/// What SetResolution asked for, or zero.
glm::ivec2 ForcedResolution();

} // namespace Engine::Screen
