#include "framework/ui/touch/DragGestures.h"
#include "framework/ui/touch/TouchHandler.h"
#include "tests/support/ScreenTest.h"

namespace OrbPackage {
namespace {

using Engine::Vec2;

class TouchTest : public Testing::ScreenTest {
protected:
    template <class... Args>
    void Hear(Engine::Event<Args...>& event, const char* word)
    {
        event.Add(canvas, [this, word](const Args&...) { heard += word; });
    }

    /// What was heard of a finger that goes down, moves by `travel` pixels and ends.
    std::string Stroke(Vec2 from, Vec2 travel, Kind end = Kind::Up)
    {
        Touch(Kind::Down, from);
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
    Spawn("BoxCollider: {}");
    Hear(TouchHandler::OnTouchBegin, "begin ");
    Hear(TouchHandler::OnTouchMove, "move ");
    Hear(TouchHandler::OnTouchGameObject, "tap ");
    Hear(TouchHandler::OnTouchEnd, "end");

    const Vec2 middle(180, 320);
    EXPECT_EQ(Stroke(middle, {}, Kind::Cancel), "begin end");
    EXPECT_EQ(Stroke(middle, {}), "begin tap end");
    EXPECT_EQ(Stroke(middle, {15, 0}), "begin move end");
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

    const std::pair<Vec2, const char*> cases[] = {{{5, 7}, "up"},     {{0, -60}, "down"},
                                                  {{20, 7}, "right"}, {{-60, 0}, "left"},
                                                  {{20, 20}, ""},     {{10, 3}, ""}};
    for (const auto& [travel, word] : cases) {
        detector.OnBeginDrag({});
        detector.OnDrag({.position = travel});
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
    EXPECT_EQ(Stroke(At("Pad"), {29, 0}), "click");
    EXPECT_EQ(Stroke(At("Pad"), {30, 0}), "");
}

TEST_F(TouchTest, KeyClicksOnlyAButtonThatAFingerCould)
{
    Show("  Go: {Rect: {size: 100}, Button: {}, KeyToButton: Enter}");
    Hear(Get<Engine::Button>("Go").OnClick, "click");
    PressKey(Engine::Key::Enter);
    Get<Engine::Button>("Go").SetInteractable(false);
    PressKey(Engine::Key::Enter);
    EXPECT_EQ(heard, "click");
}

} // namespace
} // namespace OrbPackage
