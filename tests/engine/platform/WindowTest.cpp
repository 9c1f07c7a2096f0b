/*
 * Compares Window::OpeningSize with a table of options for one display size; it needs no open
 * window, since the display's size is passed in.
 */
#include "engine/platform/Window.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Window, AFullScreenWindowOpensAtTheDisplaysSizeAndAnyOtherAtItsOwn)
{
    constexpr glm::ivec2 Display{1280, 1024};
    // The last row sets no size, so it also pins the default of 540 by 960.
    const struct {
        WindowOptions options;
        glm::ivec2 size;
    } cases[] = {
        {{.size = {540, 960}}, {540, 960}},
        {{.size = {540, 960}, .fullscreen = true}, Display},
        {{.fullscreen = true}, Display},
        {{.offscreen = true}, {540, 960}},
    };
    for (const auto& [options, size] : cases) {
        const glm::ivec2 opened = Window::OpeningSize(options, Display);
        EXPECT_EQ(opened, size) << options.size.x << "x" << options.size.y
                                << (options.fullscreen ? " full screen" : "");
    }
}

} // namespace
} // namespace Engine
