/*
 * Checks what a frame reports of the touches and keys queued before it. Input's state is shared by
 * the whole process, so each test starts with Reset.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

namespace Engine::Input {
namespace {

using Kind = FingerEvent::Kind;

void Frame(std::initializer_list<Event> events = {})
{
    for (const Event& event : events)
        Queue(event);
    // Queued events take effect only here, all in one frame.
    BeginFrame();
}

TEST(Input, ATapWithinOneFrameIsNotLost)
{
    Reset();
    // The move before the finger is down does not count: the delta runs from (5, 5) to (7, 5).
    Frame({FingerEvent{Kind::Move, 1, {1, 1}}, FingerEvent{Kind::Down, 1, {5, 5}},
           FingerEvent{Kind::Up, 1, {7, 5}}, KeyEvent{Key::Back}, KeyEvent{Key::Back, false}});
    ASSERT_EQ(Touches().size(), 1u);
    EXPECT_TRUE(Touches()[0].began && Touches()[0].ended);
    EXPECT_EQ(Touches()[0].delta, Vec2(2, 0));
    EXPECT_TRUE(WasPressed(Key::Back));

    Frame();
    EXPECT_TRUE(Touches().empty());
    EXPECT_FALSE(WasPressed(Key::Back));
}

TEST(Input, ARepeatingKeyIsPressedOnceAndLosingFocusLetsGoOfEverything)
{
    Reset();
    Frame({KeyEvent{Key::Left}, FingerEvent{Kind::Down, 1}, FingerEvent{Kind::Down, 2}});
    Frame({KeyEvent{Key::Left}});
    EXPECT_FALSE(WasPressed(Key::Left));
    EXPECT_TRUE(IsHeld(Key::Left));

    Frame({FocusEvent{false}});
    EXPECT_FALSE(IsHeld(Key::Left));
    // Cancelled touches are still listed in the frame that ends them.
    EXPECT_EQ(std::ranges::count(Touches(), true, &Touch::cancelled), 2);
}

} // namespace
} // namespace Engine::Input
