/*
 * Checks how a script's touch finds its object by name when another object shares the name or
 * covers it.
 */
#include "tests/support/CanvasTest.h"
#include "tools/script/ScriptRunner.h"

namespace DevTool {
namespace {

using ScriptTouch = Testing::CanvasTest;

TEST_F(ScriptTouch, GoesForTheNamesakeInReachAndNamesWhatIsInTheWay)
{
    Show(R"(
  Lobby: {children: {Ok: {Rect: {size: 100}, Button: {}}}}
  Dialog:
    Image: {}
    children: {Panel: {children: {Ok: {Rect: {size: 100, y: 300}, Button: {}}}}})");
    // The dialog's image covers the lobby's Ok, so the bare name means the one in the panel.
    EXPECT_NEAR(Gestures::FindTouchPoint("Ok").y, 470, 0.1f);
    EXPECT_NEAR(Gestures::FindTouchPoint("Dialog/Ok").y, 470, 0.1f);
    EXPECT_THAT([] { Gestures::FindTouchPoint("Lobby/Ok"); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("Dialog takes")));
    EXPECT_THROW(Gestures::FindTouchPoint("Nonesuch"), std::runtime_error);
}

} // namespace
} // namespace DevTool
