/*
 * Checks that a sprite takes its size from a PNG or SVG file when loaded, and that bad PNG data is
 * refused at that moment. The pixels are looked up through the texture region that the sprite
 * returns, which may be one part of a larger texture.
 */
#include "engine/render/Sprite.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace Engine {
namespace {

// Encodes by way of a temporary file. The reading stream ends with its statement, so the file is
// closed before it is removed.
std::string PngBytes(const Bitmap& picture)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() /
        fmt::format("crimp-sprite-{}.png", ::testing::UnitTest::GetInstance()->random_seed());
    picture.SavePng(file);
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    std::filesystem::remove(file);
    return bytes.str();
}

// Takes a point from 0 to 1 across the picture, with y pointing up, and finds its texel in the
// whole texture.
Pixel TexelAt(const TextureRegion& region, Vec2 point)
{
    const Vec2 texel = region.At(point) * Vec2(region.texture->Width(), region.texture->Height());
    return region.texture->Pixels().At(FloorToInt(texel.x), FloorToInt(texel.y));
}

TEST(Sprite, APictureFileKnowsItsSizeAtOnceAndShowsItsPixelsWhenDrawn)
{
    Bitmap picture(3, 2, {0, 0, 255, 255});
    picture.At(0, 0) = {255, 0, 0, 255};
    Sprite sprite;
    sprite.LoadPng(PngBytes(picture));
    EXPECT_EQ(sprite.NativeSize(), Vec2(3, 2));

    const TextureRegion region = sprite.Region();
    // Row 0 of a bitmap is the top one, so its first pixel appears at a small x and a large y.
    EXPECT_EQ(TexelAt(region, {0.1f, 0.9f}), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(TexelAt(region, {0.9f, 0.1f}), (Pixel{0, 0, 255, 255}));
}

TEST(Sprite, RefusesWhatIsNotAUsablePictureFileWhenLoaded)
{
    std::string tooWide = PngBytes(Bitmap(1, 1));
    // After the signature of 8 bytes and the chunk's length and type of 4 each, byte 16 is the
    // highest of the width, which now exceeds two thousand million.
    tooWide[16] = '\x7f';
    for (const std::string& bytes : {std::string(), std::string("GIF89a and more bytes here"),
                                     PngBytes(Bitmap(1, 1)).substr(0, 20), tooWide}) {
        Sprite sprite;
        EXPECT_THROW(sprite.LoadPng(bytes), std::runtime_error) << bytes.size() << " bytes";
    }
}

TEST(Sprite, ADrawingIsAsLargeAsItsRootSaysOrAsItIsDrawn)
{
    constexpr std::string_view Shape = R"(<rect width="10" height="10" stroke-width="3"/></svg>)";
    // The size must come from the root's own width and height, not from a stroke-width or from the
    // rectangle inside. A percentage is no size, so the third case falls back on the viewBox, as
    // does the last, which gives none.
    const std::pair<std::string_view, Vec2> cases[] = {
        {R"(<svg stroke-width="2" width="30" height="20">)", {30, 20}},
        {R"(<svg width='12' height='7' viewBox="0 0 24 14">)", {12, 7}},
        {R"(<svg width="50%" height="20" viewBox="0 0 40 20">)", {40, 20}},
        {R"(<svg viewBox="0 0 16 8">)", {16, 8}},
    };
    for (const auto& [root, size] : cases) {
        Sprite sprite;
        sprite.LoadSvg(fmt::format("{}{}", root, Shape));
        EXPECT_EQ(sprite.NativeSize(), size) << root;
    }
}

} // namespace
} // namespace Engine
