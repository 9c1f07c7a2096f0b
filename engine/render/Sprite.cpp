#include "engine/render/Sprite.h"

#include "engine/render/TexturePages.h"

#include <charconv>
#include <optional>
#include <sstream>

namespace Engine {

namespace {

constexpr int SmallestLevel = -6;
constexpr int LargestLevel = 6;
constexpr float LongestSidePixels = 2048;
/// A picture may be stretched by this share of a level before the next one is drawn.
constexpr float LevelSlack = 0.15f;

/// The numbers in an attribute of the root element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute)
{
    const std::size_t start = std::min(svg.find("<svg"), svg.size());
    const std::string_view root = svg.substr(start, svg.find('>', start) - start);
    const std::string opening = fmt::format("{}=", attribute);
    for (std::size_t at = 0; (at = root.find(opening, at + 1)) != root.npos;) {
        if (root[at - 1] == '-' || at + opening.size() == root.size())
            continue;
        std::istringstream numbers{std::string(root.substr(at + opening.size() + 1))};
        numbers.imbue(std::locale::classic());
        return {std::istream_iterator<float>(numbers), {}};
    }
    return {};
}

Vec2 SizeOf(const Bitmap& bitmap)
{
    return {bitmap.Width(), bitmap.Height()};
}

/// An attribute of the root element that is a plain number, without a unit.
std::optional<float> PlainRootNumber(std::string_view svg, std::string_view attribute)
{
    const std::size_t rootStart = std::min(svg.find("<svg"), svg.size());
    const std::string_view root = svg.substr(rootStart, svg.find('>', rootStart) - rootStart);
    const std::string opening = fmt::format(" {}=\"", attribute);
    const std::size_t valueStart = std::min(root.find(opening), root.size()) + opening.size();
    const std::string_view value = root.substr(std::min(valueStart, root.size()));
    const std::string_view digits = value.substr(0, value.find('"'));
    if (digits.empty() || digits.size() == value.size() ||
        digits.find_first_not_of("0123456789.") != digits.npos)
        return std::nullopt;
    float number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

/// The whole pixels that a drawing covers at its own size: from the root's `width` and `height`
/// when both are plain numbers, otherwise from drawing it once.
Vec2 NativeSizeOf(std::string_view svg)
{
    const std::optional<float> width = PlainRootNumber(svg, "width");
    const std::optional<float> height = PlainRootNumber(svg, "height");
    if (width && height && *width > 0 && *height > 0)
        return glm::ceil(Vec2(*width, *height));
    return SizeOf(Bitmap::FromSvg(svg));
}

} // namespace

void Sprite::LoadSvg(std::string text)
{
    _svg = std::move(text);
    // Drawn only when shown: most drawings are not on the first screen.
    _nativeSize = NativeSizeOf(_svg);

    const std::vector<float> border = RootNumbers(_svg, "data-border");
    if (border.size() == 1)
        _border = {border[0], border[0], border[0], border[0]};
    else if (border.size() == 4)
        _border = {border[0], border[1], border[2], border[3]};
    else if (!border.empty())
        throw std::runtime_error("data-border takes one number or four");

    const std::vector<float> pivot = RootNumbers(_svg, "data-pivot");
    if (pivot.size() == 2)
        _pivot = {pivot[0], pivot[1]};
    else if (!pivot.empty())
        throw std::runtime_error("data-pivot takes two numbers");
}

void Sprite::LoadPng(std::string_view bytes)
{
    // Only the header is read here; the pixels are decoded when the picture is drawn, so that one
    // that is never shown neither costs the time nor holds its pixels.
    const auto [width, height] = Bitmap::PngSize(bytes);
    _nativeSize = {width, height};
    _png = bytes;
}

void Sprite::CheckPicture() const
{
    if (_svg.empty())
        Bitmap::FromPng(_png);
    else
        Bitmap::FromSvg(_svg);
}

int Sprite::LevelFor(float scale) const
{
    const float largestScale = LongestSidePixels / std::max(_nativeSize.x, _nativeSize.y);
    const int wanted = CeilToInt(2 * std::log2(std::abs(scale)) - LevelSlack);
    return Clamp(std::min(wanted, FloorToInt(2 * std::log2(largestScale))), SmallestLevel,
                 LargestLevel);
}

TextureRegion Sprite::Region(float scale) const
{
    TexturePages& pages = TexturePages::Shared();
    if (_generation != pages.Generation()) {
        _levels.clear();
        _generation = pages.Generation();
    }
    const int level = _svg.empty() ? 0 : LevelFor(scale);
    // The next larger level looks as good, and spares a picture that pulses from being redrawn.
    if (const auto near = _levels.lower_bound(level);
        near != _levels.end() && near->first <= level + 1)
        return near->second;
    if (_svg.empty())
        return _levels[level] = pages.Add(Bitmap::FromPng(_png));

    const Vec2 exactSize = _nativeSize * std::exp2(static_cast<float>(level) / 2);
    const int height = CeilToInt(exactSize.y);
    const Bitmap picture = Bitmap::FromSvg(_svg, 0, height);
    TextureRegion region = pages.Add(picture);
    // The drawing seldom ends on a whole pixel at its right edge.
    const Vec2 drawn = _nativeSize * (static_cast<float>(height) / _nativeSize.y);
    const Vec2 used = glm::min(drawn / SizeOf(picture), 1.0f);
    return _levels[level] = {region.texture, region.At({0, 1 - used.y}), region.At({used.x, 1})};
}

} // namespace Engine
