#include "engine/render/Sprite.h"

#include "engine/render/TexturePages.h"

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

} // namespace

void Sprite::LoadSvg(std::string text)
{
    _svg = std::move(text);
    _nativeSize = SizeOf(Bitmap::FromSvg(_svg));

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
    // Decoded here, so that a broken file is refused as it loads, and again when drawn, so that a
    // picture that is never shown does not hold its pixels.
    _nativeSize = SizeOf(Bitmap::FromPng(bytes));
    _png = bytes;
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
