#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "tests/support/EngineTest.h"

namespace Testing {

/// Draws offscreen, for tests of chosen facts of the picture.
class PictureTest : public EngineTest {
protected:
    PictureTest() { options.display = Engine::DisplayMode::Offscreen; }

    /// Runs a frame and keeps its picture.
    void Shoot()
    {
        RunFrames();
        picture = Engine::Display::Capture();
    }

    /// Counted from the bottom left, like all screen positions.
    Engine::Pixel PixelAt(Engine::Vec2 screen) const
    {
        return picture.At(static_cast<int>(screen.x),
                          picture.Height() - 1 - static_cast<int>(screen.y));
    }

    Engine::Bitmap picture;
};

/// Matches a pixel of about this colour, written as 0xrrggbb; drivers round differently.
MATCHER_P(Shows, rgb, fmt::format("shows #{:06x}", rgb))
{
    constexpr int Tolerance = 4;
    *result_listener << fmt::format("#{:02x}{:02x}{:02x}", arg.r, arg.g, arg.b);
    return std::abs(arg.r - (rgb >> 16)) <= Tolerance &&
           std::abs(arg.g - (rgb >> 8 & 0xff)) <= Tolerance &&
           std::abs(arg.b - (rgb & 0xff)) <= Tolerance;
}

} // namespace Testing
