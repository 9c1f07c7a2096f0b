/*
 * Sends touches, drags and keys and compares the events that come out. Hear ties an event to a
 * word and each event appends its word to one string, so both the order and the number of events
 * are checked. Stroke plays a whole touch and empties that string for the next one. The zoom tests
 * read the camera's field of view instead.
 */
#include "engine/base/ScopedValue.h"
#include "framework/ui/touch/TouchHandler.h"
#include "tests/support/ScreenTest.h"

namespace OrbPackage {
namespace {

using Engine::SceneObject;
using Engine::Vec2;

class TouchTest : public Testing::ScreenTest {
protected:
    template <class... Args>
    void Hear(Engine::Event<Args...>& event, const char* word)
    {
        // The canvas is the subscriber, and the event's arguments are dropped because only the
        // word matters.
        event.Add(canvas, [this, word](const Args&...) { heard += word; });
    }

    /// What was heard of a finger that goes down, moves by `travel` pixels and ends.
    std::string Stroke(Vec2 from, Vec2 travel, Kind end = Kind::Up)
    {
        Touch(Kind::Down, from);
        // A finger that stays still sends no move event at all.
        if (travel != Vec2())
            Touch(Kind::Move, from + travel);
        Touch(end, from + travel);
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(TouchTest, OnlyAStillFingerAwayFromTheInterfaceTapsTheWorld)
{
    Show("  Panel: {Rect: {anchor: Top, size: 200}, Image: {}, TouchHandler: {}}");
    Spawn("{tag: MainCamera, position: [0, 0, -10], Camera: {}}");
    // Stands at the origin in front of the camera, so a touch in the middle of the window meets
    // it.
    Spawn("BoxCollider: {}");
    Hear(TouchHandler::OnTouchBegin, "begin ");
    Hear(TouchHandler::OnTouchMove, "move ");
    Hear(TouchHandler::OnTouchGameObject, "tap ");
    Hear(TouchHandler::OnTouchEnd, "end");

    const Vec2 middle(180, 320);
    // A cancelled touch still ends but does not tap.
    EXPECT_EQ(Stroke(middle, {}, Kind::Cancel), "begin end");
    EXPECT_EQ(Stroke(middle, {}), "begin tap end");
    EXPECT_EQ(Stroke(middle, {15, 0}), "begin move end");
    // The finger goes down on the panel and ends outside it. Where it began decides, so not even
    // the end is heard.
    EXPECT_EQ(Stroke(At("Panel"), {0, -200}), "");
}

TEST_F(TouchTest, SwipesMustBeStraightAndCountOnce)
{
    Show("  Pad: {Rect: Stretch, GestureDetector: {}}");
    auto& detector = Get<GestureDetector>("Pad");
    Hear(detector.OnSlideUp, "up");
    Hear(detector.OnSlideDown, "down");
    Hear(detector.OnSlideLeft, "left");
    Hear(detector.OnSlideRight, "right");

    // Up needs just 7 pixels against 5 sideways, while 10 sideways against 3 is not enough. The
    // diagonal (20, 20) has no clear direction.
    const std::pair<Vec2, const char*> cases[] = {{{5, 7}, "up"},     {{0, -60}, "down"},
                                                  {{20, 7}, "right"}, {{-60, 0}, "left"},
                                                  {{20, 20}, ""},     {{10, 3}, ""}};
    for (const auto& [travel, word] : cases) {
        detector.OnBeginDrag({});
        detector.OnDrag({.position = travel});
        // Ends at the position already reported by the drag, so a swipe announced by both calls
        // would be heard twice.
        detector.OnEndDrag({.position = travel});
        EXPECT_EQ(std::exchange(heard, {}), word);
    }
}

TEST_F(TouchTest, PressThatMovedThirtyPixelsIsNoClick)
{
    Show(R"(
  Target: {Rect: {anchor: Top, size: 10}, Button: {}}
  Pad: {Rect: {size: 400}, DisableDragButtonClick: $Target})");
    Hear(Get<Engine::Button>("Target").OnClick, "click");
    // The press lands on the pad and not on the small button, so the click is one that the pad
    // passes on; 30 pixels is the first distance that prevents it.
    EXPECT_EQ(Stroke(At("Pad"), {29, 0}), "click");
    EXPECT_EQ(Stroke(At("Pad"), {30, 0}), "");
}

TEST_F(TouchTest, KeyClicksOnlyAButtonThatAFingerCould)
{
    Show("  Go: {Rect: {size: 100}, Button: {}, KeyToButton: Enter}");
    Hear(Get<Engine::Button>("Go").OnClick, "click");
    PressKey(Engine::Key::Enter);
    // The second key press must then add nothing, so the word is heard once.
    Get<Engine::Button>("Go").SetInteractable(false);
    PressKey(Engine::Key::Enter);
    EXPECT_EQ(heard, "click");
}

TEST_F(TouchTest, PinchZoomFollowsTwoFingersWithinItsRangeUnlessPaused)
{
    Show("");
    SceneObject* eye = Spawn("{Camera: {fieldOfView: 60}, CamPinchZoom: {cam: $.}}");
    const auto& lens = *eye->Get<Engine::Camera>();
    // Closing the fingers by a pixel widens the view by half a degree.
    Touch(Kind::Down, {100, 300}, 0);
    Touch(Kind::Down, {200, 300}, 1);
    Touch(Kind::Move, {150, 300}, 1);
    // The gap shrinks from 100 to 50 pixels, and half a degree for each gives 60 + 25 = 85.
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 85);
    Touch(Kind::Move, {110, 300}, 1);
    // Another 40 pixels would give 105, but the range ends at 90.
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 90);

    const Engine::ScopedValue pause(CamPinchZoom::isPause, true);
    // Spreading the fingers would narrow the view if the zoom were not paused.
    Touch(Kind::Move, {300, 300}, 1);
    EXPECT_FLOAT_EQ(lens.FieldOfView(), 90);
}

TEST_F(TouchTest, AnimatedZoomArrivesAndOutranksTheFingers)
{
    Show("");
    SceneObject* eye = Spawn("{Camera: {fieldOfView: 60}, CamPinchZoom: {cam: $.}}");
    auto& zoom = *eye->Get<CamPinchZoom>();
    const auto& lens = *eye->Get<Engine::Camera>();
    zoom.SetFOV(30, true);
    Touch(Kind::Down, {100, 300}, 0);
    Touch(Kind::Down, {200, 300}, 1);
    // Closing the fingers would widen the view beyond 60, so a smaller value shows that the
    // animation prevails.
    Touch(Kind::Move, {150, 300}, 1);
    EXPECT_LT(lens.FieldOfView(), 60);
    EXPECT_TRUE(RunUntil([&] { return std::abs(lens.FieldOfView() - 30) < 0.01f; }));
    // Without animation the value holds at once, with no frame in between.
    zoom.SetFOV(45, false);
    EXPECT_EQ(lens.FieldOfView(), 45);
}

} // namespace
} // namespace OrbPackage
