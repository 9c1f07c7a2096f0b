/*
 * Checks where anchors, rows, columns, grids and text sizes place their elements. Tests build a
 * screen from YAML, change it and read the boxes without running a frame in between, so the layout
 * must be up to date whenever it is asked for. A box is x, y, width and height in canvas units,
 * counted from the lower left corner.
 */
#include "engine/platform/Screen.h"
#include "engine/ui/Label.h"
#include "tests/support/CanvasTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using UiLayout = Testing::CanvasTest;

TEST_F(UiLayout, RectanglesFollowTheirAnchorsWhenTheWindowChangesShape)
{
    Show(R"(
  Corner: {Rect: {anchor: TopRight, pos: [-20, -30], size: [200, 80]}}
  Bar: {Rect: {anchor: StretchBottom, margin: [10, 40, 30, 0], height: 100}}
  Hidden: {active: false, Rect: {anchor: Stretch, margin: 60}})");
    // On a canvas of 720 by 1280 this is 720 - 20 - 200 and 1280 - 30 - 80. The margins of the bar
    // run left, bottom, right, top.
    EXPECT_THAT(BoxOf("Corner"), ElementsAre(500, 1170, 200, 80));
    EXPECT_THAT(BoxOf("Bar"), ElementsAre(10, 40, 680, 100));

    // The canvas keeps at least 720 by 1280 units and grows along the side with room to spare:
    // here to 720 by 1680, and below to 960 by 1280. An inactive element has a box too.
    Screen::SetSize(360, 840);
    EXPECT_THAT(BoxOf("Hidden"), ElementsAre(60, 60, 600, 1560));
    Screen::SetSize(480, 640);
    EXPECT_THAT(BoxOf("Hidden"), ElementsAre(60, 60, 840, 1160));
    EXPECT_THAT(BoxOf("Corner"), ElementsAre(740, 1170, 200, 80));
}

TEST_F(UiLayout, WorldPositionsCanBeReadAndWrittenAtOnce)
{
    Show(R"(
  Panel:
    Rect: {anchor: TopLeft, size: 256}
    children:
      Icon: {Rect: {anchor: BottomRight, size: 10}, children: {Plain: {}}}
  Other: {Rect: {anchor: Bottom, size: 100}})");
    // The height of 1280 units spans 10 units of the world, with the origin in the middle.
    const float unit = 10.0f / 1280;
    EXPECT_NEAR(Named("Plain").Position().y, (640 - 256) * unit, 1e-4f);
    Get<AnchoredRect>("Panel").SetSize({256, 128});
    EXPECT_NEAR(Named("Plain").Position().y, (640 - 128) * unit, 1e-4f);

    Named("Other").SetPosition(Named("Icon").Position());
    // Counted from the bottom edge, where this element is anchored.
    EXPECT_NEAR(Get<AnchoredRect>("Other").AnchoredPosition().y, 1280 - 128, 0.01f);

    const auto before = BoxOf("Icon");
    Named("Icon").SetParent(&Named("Other"));
    EXPECT_EQ(BoxOf("Icon"), before);
}

TEST_F(UiLayout, LinesShareSpareRoomAndCloseUpAroundInactiveChildren)
{
    Show(R"(
  Panel:
    Rect: {anchor: BottomLeft, width: 400, fit: Height}
    Column: {padding: 10, spacing: 20, fill: true}
    children:
      Backdrop: {Rect: Stretch}
      Head: {Rect: {height: 50}}
      Line:
        Rect: {fit: Height}
        Row: {spacing: 30}
        children:
          Fixed: {Rect: {size: [100, 40]}}
          Growing: {Rect: {height: 80, grow: 1}}
      Cells:
        Rect: {fit: Height}
        Grid: {cell: [150, 30], spacing: 10, align: TopLeft}
        children: {A: {Rect: {}}, B: {Rect: {}}, C: {Rect: {}}})");
    // The column adds up to 10 + 50 + 20 + 80 + 20 + 70 + 10 = 260. The stretched backdrop takes
    // no place in it.
    EXPECT_THAT(BoxOf("Backdrop"), ElementsAre(0, 0, 400, 260));
    EXPECT_THAT(BoxOf("Fixed"), ElementsAre(10, 120, 100, 40));
    // The spare width is 380 - 100 - 30 = 250.
    EXPECT_THAT(BoxOf("Growing"), ElementsAre(140, 100, 250, 80));
    EXPECT_THAT(BoxOf("C"), ElementsAre(10, 10, 150, 30));

    Named("Growing").SetActive(false);
    Named("A").Destroy();
    // The line shrinks to 40 and the grid to one row of 30, so this lies at 10 + 30 + 20 = 60.
    // With nothing left to grow, it is centred: 10 + (380 - 100) / 2 = 150.
    EXPECT_THAT(BoxOf("Fixed"), ElementsAre(150, 60, 100, 40));
    EXPECT_THAT(BoxOf("Head"), ElementsAre(10, 120, 380, 50));
}

TEST_F(UiLayout, APanelGrowsWithItsText)
{
    Show(R"(
  Panel:
    Rect: {width: 300, fit: Height}
    Column: {fill: true}
    children:
      Text: {Rect: {fit: Height}, Label: {size: 50, text: One}})");
    EXPECT_EQ(BoxOf("Panel")[3], 60);
    Get<Label>("Text").SetText("Climbing upwards quickly");
    // The width of 300 breaks the text into three lines of 60 each.
    EXPECT_EQ(BoxOf("Panel")[3], 180);
}

TEST_F(UiLayout, TextShrinksToFitAndIsReportedWhenItCannot)
{
    Show("  Text: {Rect: {size: [200, 44]}, Label: {style: Body, size: 40, text: Go}}");
    Label& label = Get<Label>("Text");
    EXPECT_EQ(label.ShownFontSize(), 40);

    label.SetText("Continue now");
    EXPECT_LT(label.ShownFontSize(), 40);
    EXPECT_NEAR(label.TextBounds().size.x, 196, 5);
    EXPECT_THAT(Label::FindOverflowing(), testing::IsEmpty());

    // A single long word offers no place to break, and shrinking does not make it fit.
    label.SetText("Incomprehensibilities");
    EXPECT_THAT(Label::FindOverflowing(), ElementsAre(&label));
    EXPECT_THROW(Spawn("Label: {style: Nonesuch}"), std::runtime_error);
}

} // namespace
} // namespace Engine
