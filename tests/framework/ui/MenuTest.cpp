/*
 * Opens and closes screens through the menu manager and checks their life steps, positions,
 * stacking order and answer to the back key. Most tests lay out screens with ShowScreens, call the
 * manager by name and step time until a transition is partly or fully done. The sliding page
 * shared by the first tests has two elements with different timings, which tells a resting element
 * from a finished screen. The flags for reverse opening and for blocking the back key are static,
 * so a test that sets one also puts it back.
 */
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/ScopedValue.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Group.h"
#include "framework/ui/menu/MenuWithTween.h"
#include "framework/ui/menu/TutorialManager.h"
#include "tests/support/ScreenTest.h"

namespace OrbPackage {
namespace {

using Engine::Key;

class MenuTest : public Testing::ScreenTest {
protected:
    // The card rests after 0.2 seconds, but the veil waits 0.3 and then fades for 0.2, so the page
    // as a whole needs 0.5.
    Menu& ShowSlidingScreen()
    {
        ShowScreens(R"(
  page:
    Rect: Stretch
    MenuWithTweenCommon:
      - {fromLeft: $Card, exitEdge: Right, openiningTime: 0.2}
      - {fade: $Veil, delay: 0.3, openiningTime: 0.2}
    children:
      Card: {Rect: {anchor: TopLeft, pos: [40, -60], size: [600, 100]}}
      Veil: {Group: {alpha: 0.8}})");
        return Get<Menu>("page");
    }

    int CardLeft() { return BoxOf("Card")[0]; }
};

TEST_F(MenuTest, TweenScreenIsLiveWhenItsSlowestElementRestsEvenInAPause)
{
    Menu& page = ShowSlidingScreen();
    Engine::Clock::SetTimeScale(0);
    manager->OpenMenu("page");
    // The card is 600 wide and starts 100 beyond the left edge: -100 - 600 = -700.
    EXPECT_EQ(CardLeft(), -700);
    EXPECT_EQ(Get<Engine::Group>("Veil").Alpha(), 0);

    RunFor(0.4f);
    // The second number is the bottom edge counted from below: 1280 - 60 - 100 = 1120.
    EXPECT_EQ(BoxOf("Card"), (std::array{40, 1120, 600, 100}));
    EXPECT_EQ(page.LifeStep(), MenuLifeStep::Opening);
    RunFor(0.15f);
    EXPECT_EQ(page.LifeStep(), MenuLifeStep::Live);
    // The fade ends at the alpha given in the layout, not at 1.
    EXPECT_EQ(Get<Engine::Group>("Veil").Alpha(), 0.8f);

    manager->CloseMenu("page");
    // The name leaves the list as soon as closing begins, while the card is still on its way out.
    EXPECT_EQ(OpenNames(), Names{});
    RunFor(0.3f);
    // Beyond the right edge of the 720 wide canvas by 100. Closing is over within 0.3 seconds, so
    // the veil's delay is not waited for again.
    EXPECT_EQ(CardLeft(), 820);
    EXPECT_FALSE(page.Owner().IsActive());
}

TEST_F(MenuTest, ReverseTransitionsSwapTheEdges)
{
    ShowSlidingScreen();
    // Puts the static flag back when the test ends, so that later tests open forwards again.
    const Engine::ScopedValue reverse(Menu::isReverseOpen, true);
    manager->OpenMenu("page");
    // In reverse the card comes in from its exit edge and leaves at the edge it otherwise enters
    // by.
    EXPECT_EQ(CardLeft(), 820);
    RunFor(1);
    manager->CloseMenu("page");
    RunFor(1);
    EXPECT_EQ(CardLeft(), -700);
}

TEST_F(MenuTest, ReopeningWhileClosingTurnsRoundWithoutAJump)
{
    Menu& page = ShowSlidingScreen();
    manager->OpenMenu("page");
    RunFor(1);
    manager->CloseMenu("page");
    // Stops in the middle of closing, so the card lies somewhere between its place and the right
    // edge.
    RunFrames(5);
    const int leftAt = CardLeft();
    manager->OpenMenu("page");
    // Opening must go on from there; starting from the left edge would make the card jump to -700.
    EXPECT_EQ(CardLeft(), leftAt);
    RunFor(1);
    EXPECT_EQ(CardLeft(), 40);
    EXPECT_EQ(page.LifeStep(), MenuLifeStep::Live);
}

TEST_F(MenuTest, ScreenDisabledWhileOpeningStaysDeadAndOpensAgain)
{
    Menu& page = ShowSlidingScreen();
    manager->OpenMenu("page");
    RunFrames(3);
    page.Disable();
    // Longer than the whole opening, so a tween that kept running would have brought the page back
    // to life.
    RunFor(1);
    EXPECT_EQ(page.LifeStep(), MenuLifeStep::Dead);

    manager->OpenMenu("page");
    RunFor(1);
    EXPECT_EQ(OpenNames(), Names{"page"});
    EXPECT_EQ(CardLeft(), 40);
}

TEST_F(MenuTest, FolderScreensAreCopiedOnceUnlessTheyAreInstant)
{
    WriteContent("Menu/kept.yaml", "MenuImmediatlyCommon: {}");
    WriteContent(
        "Menu/Sub/once.yaml",
        "{Group: {}, MenuWithTweenCommon: {menuLifeType: Instant, menuTarget: {fade: $.}}}");
    ShowScreens("");

    const Menu* kept = manager->OpenMenu("kept");
    // Opening a screen that is already open returns the same object and lists it once.
    EXPECT_EQ(manager->OpenMenu("kept"), kept);
    EXPECT_EQ(OpenNames(), Names{"kept"});
    manager->CloseMenu("kept");
    EXPECT_EQ(manager->OpenMenu("kept"), kept);

    // A handle, because an Instant screen is destroyed after closing and the test asks whether it
    // is gone.
    const Engine::Handle<Menu> first = manager->OpenMenu("once");
    manager->CloseMenu("once");
    // Opened again before a frame has run, it must be a new copy and not the one that is fading
    // out.
    EXPECT_NE(manager->OpenMenu("once"), first.Get());
    RunFor(1);
    EXPECT_FALSE(first);
    // The screen exists, but it is not of the type asked for.
    EXPECT_EQ(manager->OpenMenu<MenuTweenOpen>("kept"), nullptr);
}

TEST_F(MenuTest, AlwaysTopScreensRiseInTheOrderOfTheirOpening)
{
    ShowScreens(R"(
  b: {MenuImmediatlyCommon: {menuIndexType: AlwaysTop}}
  a: {MenuImmediatlyCommon: {menuIndexType: AlwaysTop}}
  plain: {MenuImmediatlyCommon: {}})");
    // The layout lists b before a, and plain is opened last. The result must follow the order of
    // opening among the AlwaysTop screens and keep plain below both.
    for (const char* name : {"a", "b", "plain"})
        manager->OpenMenu(name);
    RunFrames();
    EXPECT_EQ(OpenNames(), (Names{"plain", "a", "b"}));
    EXPECT_EQ(Named("a").SiblingIndex(), 1);
    EXPECT_EQ(Named("b").SiblingIndex(), 2);

    // Logging has to be on and the capture running before the list is printed.
    Engine::Log::SetEnabled(true);
    testing::internal::CaptureStderr();
    manager->PrintActiveMenu();
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("plain, a, b"));
}

TEST_F(MenuTest, PanelMeasuresFollowItsCanvas)
{
    ShowScreens("");
    const MenuPanel& panel = *manager->mainMenuPanel;
    EXPECT_EQ(&panel._Tf.Get(), canvas);
    EXPECT_EQ(panel._Rect.Get(), canvas->Get<Engine::AnchoredRect>());
    EXPECT_EQ(panel._CanvasSize.Get(), Engine::Vec2(720, 1280));

    // A wider window widens the canvas, and the panel reads the new size.
    Engine::Screen::SetSize(480, 640);
    // The height stays at 1280, twice the window's 640, so the width becomes 2 * 480 = 960.
    EXPECT_EQ(panel._CanvasSize.Get(), Engine::Vec2(960, 1280));
    EXPECT_EQ(panel._CanvasSize->x, 960);
}

TEST_F(MenuTest, BackKeyGoesToTheTopmostTakerAndThenToTheDefaultScreen)
{
    ShowScreens(R"(
  exit: {MenuImmediatlyCommon: {}}
  low: {MenuImmediatlyCommon: {backControl: CloseMenu}}
  hidden: {MenuImmediatlyCommon: {backControl: InvokeBackEvent}}
  top: {MenuImmediatlyCommon: {}})");
    manager->defaultBackEventMenu = "exit";
    for (const char* name : {"low", "hidden", "top"})
        manager->OpenMenu(name);
    // Disabled, it may not take the key although it lies above "low" and asks for back events.
    Get<Menu>("hidden").Disable();

    MenuManager::blockBackEvent = true;
    // Two presses must have no effect: this one because of the block, the next because a tutorial
    // is showing.
    PressKey(Key::Back);
    MenuManager::blockBackEvent = false;
    TutorialManager::Instance()->tutorialEntity = Spawn("Group: {}")->Get<Engine::Group>();
    PressKey(Key::Back);
    EXPECT_EQ(OpenNames(), (Names{"low", "top"}));

    // With the tutorial gone the key is free again. "top" has no backControl, so the key passes it
    // and closes "low".
    TutorialManager::Instance()->tutorialEntity->Owner().Destroy();
    PressKey(Key::Back);
    EXPECT_EQ(OpenNames(), Names{"top"});
    // No open screen takes the key now, so the default screen opens.
    PressKey(Key::Back);
    EXPECT_EQ(OpenNames(), (Names{"top", "exit"}));
}

TEST_F(MenuTest, TimedScreenCountsFromItsLatestOpeningAndTakesItsLinkAlong)
{
    ShowScreens(R"(
  note: {MenuImmediatlyCommon: {}, TimeToCloseUpdatable: 2, MenuLink: $badge}
  badge: {MenuImmediatlyCommon: {}})");
    manager->OpenMenu("note");
    RunFor(1);
    manager->CloseMenu("note");
    manager->OpenMenu("note");
    // 2.9 seconds after the first opening but 1.9 after the second, so the 2 seconds must have
    // started anew.
    RunFor(1.9f);
    EXPECT_EQ(OpenNames(), Names{"note"});
    // The linked badge is switched on and off with the note but is not listed among the open
    // screens.
    EXPECT_TRUE(Named("badge").IsActive());
    RunFor(0.2f);
    EXPECT_EQ(OpenNames(), Names{});
    EXPECT_FALSE(Named("badge").IsActive());
}

TEST_F(MenuTest, NamedElementReturnsToItsPlace)
{
    ShowScreens(R"(
  Home: {children: {First: {}, Lent: {active: false, NamedUI: prize}, Last: {}}}
  Rival: {active: false, NamedUI: {uiName: prize, onlyOne: true}})");
    Named("Lent").SetActive(true);
    // Shares the name "prize" and comes up later, yet the name must still lead to the first
    // element.
    Named("Rival").SetActive(true);
    manager->ReparentTo("prize", canvas, false);
    EXPECT_EQ(Named("Lent").Parent(), canvas);
    manager->ReparentToOrigin("prize");
    // Index 1 is the place between First and Last; being added at the end would give 2.
    EXPECT_EQ(Named("Home").Child(1), &Named("Lent"));
}

} // namespace
} // namespace OrbPackage
