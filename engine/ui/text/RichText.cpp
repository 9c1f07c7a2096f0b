/*
 * Turns markup into plain characters and spans that carry scale, colour or a sprite. The parser
 * walks from one angle bracket to the next, appends the text before a tag with the styles on top
 * of its two stacks, and then lets the tag change those stacks. A tag that is refused stays in the
 * text as it was written. Since Parse moves its result out, a parser serves for one text.
 */
#include "engine/ui/text/RichText.h"

#include "engine/base/Text.h"
#include "engine/content/Palette.h"

#include <charconv>

namespace Engine {
namespace {

constexpr std::string_view DefaultSpriteFolder = "Inline";
constexpr float LargestScale = 20;

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    const bool found = text.starts_with(prefix);
    if (found)
        text.remove_prefix(prefix.size());
    return found;
}

std::string_view Unquoted(std::string_view value)
{
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

class Parser {
public:
    explicit Parser(float baseSize) : _baseSize(baseSize) {}

    RichText Parse(std::string_view markup)
    {
        std::size_t textStart = 0;
        for (std::size_t open = markup.find('<'); open != markup.npos;
             open = markup.find('<', open + 1)) {
            const std::size_t close = markup.find_first_of("<>", open + 1);
            // Another opening bracket came first, so this one is ordinary text: in "a<b <br>" only
            // the second bracket opens a tag.
            if (close == markup.npos || markup[close] != '>')
                continue;
            // Must come before the tag is applied, or the text in front of it would take the new
            // style.
            Append(Text::Decode(markup.substr(textStart, open - textStart)));
            const bool known = ApplyTag(markup.substr(open + 1, close - open - 1));
            // For an unknown tag the next stretch starts at its bracket, so "a<x>b" gives the
            // spans "a" and "<x>b".
            textStart = known ? close + 1 : open;
        }
        Append(Text::Decode(markup.substr(textStart)));
        return std::move(_text);
    }

private:
    void Append(std::u32string_view characters, std::string sprite = {})
    {
        // Tags that follow each other directly leave no empty spans between them.
        if (characters.empty())
            return;
        const int begin = static_cast<int>(_text.characters.size());
        _text.characters += characters;
        _text.spans.push_back({begin, static_cast<int>(_text.characters.size()), _scales.back(),
                               _colors.back(), std::move(sprite)});
    }

    bool ApplyTag(std::string_view tag)
    {
        if (TakePrefix(tag, "size="))
            return PushSize(Unquoted(tag));
        if (TakePrefix(tag, "color="))
            return PushColor(Unquoted(tag));
        if (TakePrefix(tag, "sprite"))
            return AppendSprite(tag);
        if (tag == "/size")
            return Pop(_scales);
        if (tag == "/color")
            return Pop(_colors);
        if (tag == "br")
            Append(U"\n");
        return tag == "br";
    }

    bool PushSize(std::string_view value)
    {
        float number = 0;
        const char* last = value.data() + value.size();
        // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): it is given the end.
        const auto [end, error] = std::from_chars(value.data(), last, number);
        const std::string_view unit(end, last);
        // With a base size of 32, both "75%" and "24" give 0.75. If no number can be read, the
        // unit is the whole value and the error refuses it below.
        const float scale = number / (unit == "%" ? 100 : _baseSize);
        // Written as a negation so that a NaN is refused as well as zero and negative sizes.
        if (error != std::errc() || !(unit.empty() || unit == "%") || !(scale > 0))
            return false;
        _scales.push_back(std::min(scale, LargestScale));
        return true;
    }

    bool PushColor(std::string_view value)
    {
        const std::optional<Color> color = Palette::Parse(value);
        if (color)
            _colors.push_back(color);
        return color.has_value();
    }

    bool AppendSprite(std::string_view attributes)
    {
        constexpr std::string_view NameKey = " name=";
        const std::size_t nameAt = attributes.find(NameKey);
        if (nameAt == attributes.npos)
            return false;
        std::string_view folder = attributes.substr(0, nameAt);
        // The folder still has its equals sign here: ="Icons" name=coin loads Sprites/Icons/coin,
        // and without a folder the name is looked up in Sprites/Inline. All that follows the name
        // key belongs to the name.
        folder = TakePrefix(folder, "=") ? Unquoted(folder) : std::string_view();
        Append({&RichText::SpriteCharacter, 1},
               fmt::format("Sprites/{}/{}", folder.empty() ? DefaultSpriteFolder : folder,
                           Unquoted(attributes.substr(nameAt + NameKey.size()))));
        return true;
    }

    template <class T>
    static bool Pop(std::vector<T>& stack)
    {
        // The bottom entry is the unstyled state and is never removed, so Append can always read
        // the top. A closing tag without an opening one is therefore swallowed without effect.
        if (stack.size() > 1)
            stack.pop_back();
        return true;
    }

    float _baseSize;
    RichText _text;
    std::vector<float> _scales{1};
    std::vector<std::optional<Color>> _colors{std::nullopt};
};

} // namespace

RichText RichText::Parse(std::string_view markup, float baseSize)
{
    return Parser(baseSize).Parse(markup);
}

RichText RichText::Plain(std::string_view text)
{
    RichText plain{.characters = Text::Decode(text)};
    // There is one span even for an empty text, running from 0 to 0.
    plain.spans.push_back({.end = static_cast<int>(plain.characters.size())});
    return plain;
}

} // namespace Engine
