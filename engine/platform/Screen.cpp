/*
 * Holds the picture's size, the resolution forced on it and the display's density as plain shared
 * values for the window and the game to read.
 */
#include "engine/platform/Screen.h"

#include <SDL.h>

namespace Engine::Screen {

namespace {

glm::ivec2 size{540, 960};
glm::ivec2 forcedResolution;
float density = 160;

} // namespace

int Width()
{
    return size.x;
}

int Height()
{
    return size.y;
}

Vec2 Size()
{
    return size;
}

float Aspect()
{
    return Size().x / Size().y;
}

float DotsPerInch()
{
    return density;
}

void SetResolution(int width, int height)
{
    SetSize(width, height);
    // Taken after clamping, so a forced resolution is at least 1 each way and differs from the
    // unset zero.
    forcedResolution = size;
}

void KeepAwake()
{
    SDL_DisableScreenSaver();
}

void SetSize(int width, int height)
{
    size = {std::max(width, 1), std::max(height, 1)};
}

void SetDotsPerInch(float dotsPerInch)
{
    density = dotsPerInch;
}

glm::ivec2 ForcedResolution()
{
    return forcedResolution;
}

} // namespace Engine::Screen
