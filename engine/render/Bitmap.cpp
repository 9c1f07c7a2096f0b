/*
 * Turns PNG and SVG bytes into premultiplied pixels, and pixels into a PNG file. Both decoders
 * read from an in-memory stream and pass their surface to one conversion step, which refuses a
 * failed decode or a side out of range before it copies rows. PNG bytes first pass a check of
 * their start, end and declared size, so a huge size is refused before decoding starts.
 */
#include "engine/render/Bitmap.h"

#include "engine/base/Assert.h"

#include <SDL_image.h>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

constexpr int MaxSide = 4096;

[[noreturn]] void FailToRead(std::string_view why)
{
    throw std::runtime_error(fmt::format("not a usable picture: {}", why));
}

Stream OpenStream(std::string_view bytes)
{
    if (bytes.empty())
        FailToRead("it is empty");
    // The stream reads the caller's bytes in place, so they must outlive it. Callers pass a
    // temporary stream, which lasts until the decoder has returned.
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

void CheckSides(int width, int height)
{
    if (std::min(width, height) < 1 || std::max(width, height) > MaxSide)
        FailToRead(fmt::format("each side must be 1 to {} pixels long", MaxSide));
}

Bitmap FromSurface(const Surface& decoded)
{
    if (!decoded)
        FailToRead(SDL_GetError());
    CheckSides(decoded->w, decoded->h);
    const Surface rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0),
                       SDL_FreeSurface);
    if (!rgba)
        FailToRead(SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // A surface may pad its rows, so each row's start comes from the pitch, in bytes, and not
        // from the width.
        const auto* row = reinterpret_cast<const Pixel*>(static_cast<const char*>(rgba->pixels) +
                                                         y * rgba->pitch);
        std::transform(row, row + rgba->w, &bitmap.At(0, y), std::mem_fn(&Pixel::Premultiplied));
    }
    return bitmap;
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width * height), fill)
{}

Bitmap Bitmap::FromPng(std::string_view bytes)
{
    PngSize(bytes);
    return FromSurface({IMG_LoadPNG_RW(OpenStream(bytes).get()), SDL_FreeSurface});
}

std::pair<int, int> Bitmap::PngSize(std::string_view bytes)
{
    // The signature, then the header chunk's length and type, then its big-endian width and height.
    constexpr std::string_view Start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // The 16 bytes of the start and two four-byte numbers make 24, so the length check keeps both
    // reads below inside the data.
    constexpr std::size_t HeaderEnd = Start.size() + 8;
    if (bytes.size() < HeaderEnd || !bytes.starts_with(Start))
        FailToRead("it does not start as a PNG does");
    // A file cut short would have the decoder read on past its end.
    constexpr std::string_view End("\0\0\0\0IEND\xae\x42\x60\x82", 12);
    if (!bytes.ends_with(End))
        FailToRead("it does not end as a PNG does: the file may be cut short");
    const auto wordAt = [&](std::size_t at) {
        std::uint32_t word = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            word = word << 8 | static_cast<unsigned char>(bytes[i]);
        // The cap of 4097 turns a size too large for an int into a positive number that CheckSides
        // still refuses.
        return static_cast<int>(std::min<std::uint32_t>(word, MaxSide + 1));
    };
    const int width = wordAt(Start.size());
    const int height = wordAt(Start.size() + 4);
    CheckSides(width, height);
    return {width, height};
}

Bitmap Bitmap::FromSvg(std::string_view text, int width, int height)
{
    return FromSurface(
        {IMG_LoadSizedSVG_RW(OpenStream(text).get(), width, height), SDL_FreeSurface});
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    // The surface borrows the bitmap's pixels, so freeing it leaves them alone. The cast is there
    // because SDL takes a pointer to non-const data.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(_pixels.data()),
                                                             _width, _height, 32, _width * 4,
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

void Bitmap::Paste(const Bitmap& source, int x, int y)
{
    ENGINE_ASSERT(x >= 0 && y >= 0 && x + source._width <= _width && y + source._height <= _height);
    // The width test keeps At from being asked for column 0 of a source without columns.
    for (int row = 0; row < source._height && source._width > 0; ++row)
        std::copy_n(&source.At(0, row), source._width, &At(x, y + row));
}

void Bitmap::FlipRows()
{
    // Rows swap in pairs from the outside in: of 5 rows, 0 swaps with 4 and 1 with 3, while row 2
    // stays.
    for (int y = 0; y < _height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

} // namespace Engine
