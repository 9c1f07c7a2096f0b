/*
 * Turns colour text from content into a Color, either from hex digits or by looking a name up in
 * the palette asset. Text that cannot be read gives an empty result, never a default colour.
 */
#include "engine/content/Palette.h"

#include "engine/base/Format.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"
#include "engine/content/TypeBuilder.h"

#include <charconv>

namespace Engine {
namespace {

std::optional<Color> ParseHex(std::string_view digits)
{
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Parsing must stop exactly at the end, so one stray character rejects the whole text.
    if ((digits.size() != 6 && digits.size() != 8) ||
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): it is given the end.
        std::from_chars(digits.data(), end, bits, 16).ptr != end)
        return {};
    // Six digits get an opaque alpha: "ff8000" becomes 0xff8000ff, so red is 1, green 128/255,
    // blue 0 and alpha 1.
    if (digits.size() == 6)
        bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) {
        return static_cast<float>(bits >> shift & 0xff) / 255;
    };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

} // namespace

void Palette::Describe(TypeBuilder<Palette>& type)
{
    type.Field("colors", &Palette::_colors);
}

std::optional<Color> Palette::Parse(std::string_view text)
{
    const auto [name, alphaText] = Text::SplitOnce(text, " ");
    std::optional<Color> color;
    if (name.starts_with('#'))
        color = ParseHex(name.substr(1));
    else if (const Palette* palette = Content::Find<Palette>("Palette"))
        if (const auto found = palette->_colors.find(name); found != palette->_colors.end())
            color = found->second;

    if (!color || alphaText.empty())
        return color;
    const std::optional<float> alpha = ParseFloat(alphaText);
    // An unreadable alpha discards the colour as well.
    return alpha ? std::optional(color->WithAlpha(*alpha)) : std::nullopt;
}

} // namespace Engine
