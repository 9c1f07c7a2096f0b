/*
 * Checks how controls answer to pointers, keys and text. A test describes its screen in YAML,
 * sends touches at named elements and reads the controls afterwards. Offsets given to At count
 * from the middle of the element in canvas units, with y upwards. Clicks and presses are gathered
 * in one counter, so an expectation on it covers the whole test so far.
 */
#include "engine/base/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "tests/support/CanvasTest.h"

namespace Engine {
namespace {

class UiControls : public Testing::CanvasTest {
protected:
    void Count(Event<>& event)
    {
        event.Add(canvas, [this] { ++count; });
    }

    // The view shows 400 of 2000 units, so the list scrolls from 0 to 1600. Its single row is a
    // button taller than the view.
    void ShowList()
    {
        Show(R"(
  View:
    Rect: {size: 400}
    ScrollView: $Rows
    children:
      Rows:
        Rect: {anchor: StretchTop, height: 2000}
        children:
          Row: {Rect: {anchor: StretchTop, height: 600}, Button: {}})");
        Count(Get<Button>("Row").OnClick);
    }

    // Moves in equal steps, so `frames` sets the speed with which the finger lets go.
    void Swipe(float units, int frames)
    {
        Touch(Kind::Down, At("View"));
        for (int frame = 1; frame <= frames; ++frame)
            Touch(Kind::Move, At("View", {0, units * frame / frames}));
        Touch(Kind::Up, At("View", {0, units}));
    }

    float Scrolled() { return Get<AnchoredRect>("Rows").AnchoredPosition().y; }

    int count = 0;
};

TEST_F(UiControls, AButtonClicksOnlyWhenReleasedOverItselfAndUsable)
{
    Show(R"(
  Panel:
    Group: {}
    children:
      Ok: {Rect: {size: 100}, Button: {}, children: {Icon: {Rect: {size: 20}, Image: {}}}})");
    Count(Get<Button>("Ok").OnClick);
    // The press lands on a child and the release on the bare button, 40 from the middle and so
    // within its half width of 50. Both count as the same button.
    Touch(Kind::Down, At("Icon"));
    Touch(Kind::Up, At("Ok", {40, 0}));
    EXPECT_EQ(count, 1);

    Touch(Kind::Down, At("Ok"));
    Touch(Kind::Up, At("Ok", {60, 0}));
    Touch(Kind::Down, At("Ok"));
    Touch(Kind::Cancel, At("Ok"));
    // The group above the button switches it off as well.
    Get<Group>("Panel").SetInteractable(false);
    Tap(At("Ok"));
    EXPECT_EQ(count, 1);
}

TEST_F(UiControls, AClickMayDestroyItsOwnScreen)
{
    Show(R"(
  Lamp: {active: false}
  Dialog: {Rect: {size: 100}, Button: $Lamp.SetActive(true)})");
    // Destroys the button while its own click is being raised; the action named in the YAML must
    // still have happened.
    Get<Button>("Dialog").OnClick.Add(canvas, [this] { Named("Dialog").DestroyNow(); });
    Tap(At("Dialog"));
    EXPECT_TRUE(Named("Lamp").IsActive());
}

TEST_F(UiControls, TheTopmostBlockingElementTakesThePointer)
{
    Show(R"(
  Raised: {Rect: {size: 100}, Canvas: {sortingOrder: 1}, Image: {}}
  Low: {Rect: {size: 100}, Image: {}}
  High: {Rect: {size: 100}, Image: {}}
  Text: {Rect: {size: 100}, Label: Hello}
  Ghost: {Rect: {size: 100}, Group: {blocksPointers: false}, children: {Inner: {Image: {}}}})");
    EXPECT_THAT(Pointers::ObjectsAt(At("Low")),
                testing::ElementsAre(&Named("Raised"), &Named("High"), &Named("Low")));
    Get<Canvas>("Raised").SetEnabled(false);
    EXPECT_EQ(Pointers::TopObjectAt(At("Low")), &Named("High"));
}

TEST_F(UiControls, ATriggerActsInTheFrameOfEveryPress)
{
    Show("  Grab: {Rect: {size: 100}, PressTrigger: {}}");
    Count(Get<PressTrigger>("Grab").OnPress);
    Touch(Kind::Down, At("Grab"), 1);
    EXPECT_EQ(count, 1);
    // All four events fall into one frame, and both presses must count. The first finger never
    // lets go, so the trigger is still held afterwards.
    for (Kind kind : {Kind::Down, Kind::Up, Kind::Down, Kind::Up})
        Input::Queue(Input::FingerEvent{kind, 2, At("Grab")});
    RunFrames();
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(Get<PressTrigger>("Grab").IsHeld());
}

TEST_F(UiControls, ADragPassesFromAButtonToItsListWhichGlidesOnInAPause)
{
    ShowList();
    Clock::SetTimeScale(0);
    Tap(At("View"));
    // The row reaches down to here, but the view ends 200 below its middle.
    Tap(At("View", {0, -250}));
    EXPECT_EQ(count, 1) << "the part of a row outside the view takes no taps";

    Swipe(150, 5);
    EXPECT_EQ(count, 1);
    // The drag takes the press away from the button, so letting go is no click.
    EXPECT_FALSE(Get<Button>("Row").IsHeld());
    RunFor(4);
    EXPECT_GT(Scrolled(), 500);
    EXPECT_EQ(Get<ScrollView>("View").Velocity(), Vec2(0));
}

TEST_F(UiControls, AListResistsAtItsEndsAndSpringsBack)
{
    ShowList();
    Swipe(-190, 30);
    // Beyond its end the list follows just part of the 190 units of the finger.
    EXPECT_LT(Scrolled(), -40);
    EXPECT_GT(Scrolled(), -120);
    RunFor(1.5f);
    EXPECT_NEAR(Scrolled(), 0, 0.1f);

    Get<ScrollView>("View").SetVelocity({0, 9000});
    RunFor(3);
    EXPECT_NEAR(Scrolled(), 1600, 0.1f);
    // Position 1 is the top, so 0.75 leaves a quarter of 1600 above the view.
    Get<ScrollView>("View").SetNormalizedPosition({0, 0.75f});
    EXPECT_NEAR(Scrolled(), 400, 0.01f);
}

TEST_F(UiControls, AGroupKeepsExactlyOneToggleOn)
{
    Show(R"(
  Tabs:
    ToggleGroup: {}
    children:
      A: {Rect: {size: 100}, Toggle: {isOn: true, onMark: $Mark}, children: {Mark: {}}}
      B: {Rect: {size: 100, x: 200}, Toggle: {}})");
    Tap(At("B"));
    // Another tap on the toggle that is on must not leave the group without one.
    Tap(At("B"));
    EXPECT_TRUE(Get<Toggle>("B").IsOn());
    EXPECT_FALSE(Get<Toggle>("A").IsOn());
    EXPECT_FALSE(Named("Mark").IsActive());
}

TEST_F(UiControls, ASliderFollowsTheFingerAndStopsAtItsEnds)
{
    Show(R"(
  Volume: {Rect: {size: [400, 40]}, Slider: {max: 8, knob: $Knob}, children: {Knob: {Rect: {}}}})");
    Touch(Kind::Down, At("Volume", {100, 0}));
    // A point 100 right of the middle is 300 of 400 units along, and 0.75 * 8 is 6.
    EXPECT_NEAR(Get<Slider>("Volume").Value(), 6, 0.01f);
    // The finger has left the bar on both axes, but the slider still follows it and stops at 8. On
    // a canvas 720 wide, that end lies at 360 + 200 = 560.
    Touch(Kind::Up, At("Volume", {300, 200}));
    EXPECT_EQ(Get<Slider>("Volume").Value(), 8);
    EXPECT_EQ(BoxOf("Knob")[0], 560);
}

TEST_F(UiControls, AFieldEditsWholeCharactersAndRefusesWhatDoesNotBelong)
{
    Show(R"(
  Name: {Rect: {size: 100}, TextField: {maxLength: 3}}
  Amount: {Rect: {size: 100, x: 200}, TextField: {kind: Decimal}})");
    Tap(At("Name"));
    // The limit of 3 counts characters, so "c" is refused. Left then steps over "b", and Backspace
    // removes all bytes of the Korean syllable.
    Input::Queue(Input::TextEvent{"a정bc"});
    Input::Queue(Input::KeyEvent{Key::Left});
    Input::Queue(Input::KeyEvent{Key::Backspace});
    RunFrames();
    Tap(At("Amount"));
    // The letter, the second point and the minus inside the number are dropped.
    Input::Queue(Input::TextEvent{"-1x.5.-2"});
    Input::Queue(Input::KeyEvent{Key::Enter});
    RunFrames();
    EXPECT_EQ(Get<TextField>("Name").Text(), "ab");
    EXPECT_EQ(Get<TextField>("Amount").Text(), "-1.52");
    // Enter has ended the editing.
    EXPECT_FALSE(Input::WantsText());
}

} // namespace
} // namespace Engine
