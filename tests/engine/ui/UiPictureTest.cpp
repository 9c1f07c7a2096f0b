/*
 * Draws small canvases off screen and compares single pixels or colour columns with what layout,
 * order, masks and fills should give. A test shows its objects, calls Shoot and then reads the
 * picture, so a change made by a touch needs another Shoot before it can be seen.
 */
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "tests/support/CanvasTest.h"

namespace Engine {
namespace {

using Testing::Shows;

class UiPicture : public Testing::CanvasTest {
protected:
    UiPicture() { options.display = DisplayMode::Offscreen; }

    /// The first and last column of the picture that have a pixel of this colour.
    std::pair<int, int> ColumnsShowing(int rgb) const
    {
        // The range starts inverted, so a colour that is nowhere in the picture gives {Width, -1}.
        std::pair<int, int> columns{picture.Width(), -1};
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                const Pixel pixel = picture.At(x, y);
                // The match is exact, so pixels blended at a glyph's edge do not count.
                if ((pixel.r << 16 | pixel.g << 8 | pixel.b) == rgb)
                    columns = {std::min(columns.first, x), std::max(columns.second, x)};
            }
        }
        return columns;
    }
};

TEST_F(UiPicture, OrderMasksAndGroupsDecideWhatIsSeen)
{
    Show(R"(
  Raised: {Rect: {size: 40}, Canvas: {sortingOrder: 1}, Image: {color: "#0000ff"}}
  Back: {Rect: {size: 600}, Image: {color: "#ff0000"}}
  Window:
    Rect: {size: 200}
    Mask: {}
    children: {Wide: {Rect: {size: [500, 100]}, Image: {color: "#00ff00"}}}
  Veil: {Rect: {size: 40, y: 200}, Group: {alpha: 0.5}, children: {Inner: {Image: {}}}})");
    Shoot();
    // Raised comes first among the siblings, yet its sorting order of 1 puts it over Back and
    // Window.
    EXPECT_THAT(PixelAt(At("Window")), Shows(0x0000ff));
    EXPECT_THAT(PixelAt(At("Window", {96, 0})), Shows(0x00ff00));
    // Window reaches 100 from its centre. Wide would reach 250, but the mask cuts it, so 96 is
    // green and 104 shows Back.
    EXPECT_THAT(PixelAt(At("Window", {104, 0})), Shows(0xff0000));
    // Half white over red gives 255 in red and about 128, or 0x80, in the other two channels.
    EXPECT_THAT(PixelAt(At("Veil")), Shows(0xff8080));
}

TEST_F(UiPicture, SlicesKeepTheirCornersAndFillsShowTheirShare)
{
    Show(R"(
  Back: {Rect: Stretch, Image: {color: "#ff0000"}}
  Slab: {Rect: {size: [600, 300], y: 400}, Image: Sprites/Slab}
  Bar: {Rect: {size: [400, 40]}, Image: {amount: 0.75}}
  Dial: {Rect: {size: 200, y: -300}, Image: {fill: Clockwise, amount: 0.625}})");
    Shoot();
    EXPECT_THAT(PixelAt(At("Slab", {-298, 148})), Shows(0xff0000));
    EXPECT_THAT(PixelAt(At("Slab", {-280, 130})), Shows(0xffffff));
    EXPECT_THAT(PixelAt(At("Slab", {0, -146})), Shows(0x555555));
    EXPECT_THAT(PixelAt(At("Bar", {96, 0})), Shows(0xffffff));
    // The bar runs from -200 to 200; three quarters of 400 is 300, so its filled part ends at 100.
    EXPECT_THAT(PixelAt(At("Bar", {104, 0})), Shows(0xff0000));
    EXPECT_THAT(PixelAt(At("Dial", {-60, -90})), Shows(0xffffff));
    // 0.625 of a turn is 225 degrees clockwise from the top. The point (-60, -90) lies at about
    // 214 degrees and is filled; (-90, -60) lies at about 236 and is not.
    EXPECT_THAT(PixelAt(At("Dial", {-90, -60})), Shows(0xff0000));
}

TEST_F(UiPicture, ALabelEndsAtItsEdgeInsideItsOutline)
{
    Show(R"(
  Text:
    Rect: {size: [400, 200]}
    Label: {text: HIH, size: 120, align: Right, outline: 0.1, outlineColor: "#0000ff"})");
    Shoot();
    const auto [first, last] = ColumnsShowing(0xffffff);
    // Allows the last white column to lie from 0 to 10 pixels inside the right edge.
    EXPECT_NEAR(last, At("Text", {200, 0}).x - 5, 5);
    EXPECT_NEAR(ColumnsShowing(0x0000ff).first, first - 6, 1);
    EXPECT_NEAR(ColumnsShowing(0x0000ff).second, last + 6, 1);
}

TEST_F(UiPicture, TheWidgetPanelFitsItsTextsAndShowsAPress)
{
    Scene::Load("Widgets");
    canvas = FindObjectNamed("Canvas");
    EXPECT_THAT(Label::FindOverflowing(), testing::IsEmpty());

    const Vec2 face = At("Play", {-80, 0});
    Shoot();
    EXPECT_THAT(PixelAt(face), Shows(0x58cc5b));
    Touch(Kind::Down, face);
    Shoot();
    EXPECT_THAT(PixelAt(face), Shows(0x4fb852));
    Touch(Kind::Up, face);
    RunFor(0.3f);
    Shoot();
    EXPECT_THAT(PixelAt(face), Shows(0x58cc5b));
    EXPECT_FALSE(Named("Mark").IsActive());
}

} // namespace
} // namespace Engine
