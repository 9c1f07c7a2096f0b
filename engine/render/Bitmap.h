#pragma once

#include "engine/base/Assert.h"
#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Engine {

/// An sRGB colour in four bytes.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    static Pixel From(Color color)
    {
        const auto toByte = [](float value) {
            // Never negative, where truncating after adding a half rounds.
            const float halfUp = Clamp01(value) * 255 + 0.5f;
            return static_cast<std::uint8_t>(halfUp);
        };
        return {toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a)};
    }
    Pixel Premultiplied() const
    {
        const auto scale = [this](int value) {
            return static_cast<std::uint8_t>((value * a + 127) / 255);
        };
        return {scale(r), scale(g), scale(b), a};
    }
    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top, colours premultiplied by alpha.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// These throw std::runtime_error for data that is not a picture.
    static Bitmap FromPng(std::string_view bytes);
    /// The drawing keeps its shape and fills the size; a size of zero means its own.
    static Bitmap FromSvg(std::string_view text, int width = 0, int height = 0);
    /// Width and height from a PNG's header, without decoding it; throws as FromPng does for a
    /// file that does not start as a PNG or whose size no bitmap can have.
    static std::pair<int, int> PngSize(std::string_view bytes);

    /// Throws std::runtime_error when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
    const Pixel& At(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    /// Copies all of `source`, which must fit, with its top left corner at (x, y).
    void Paste(const Bitmap& source, int x, int y);
    void FlipRows();

private:
    std::size_t IndexOf(int x, int y) const
    {
        ENGINE_ASSERT(x >= 0 && x < _width && y >= 0 && y < _height);
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
               static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace Engine
