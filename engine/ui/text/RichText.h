#pragma once

#include "engine/base/Math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A text with its tags taken out and turned into spans.
///
/// The tags are `<size=75%>`, `<size=24>`, `<color=#rrggbb>`, `<color=name>`, `<br>`,
/// `<sprite name=coin>` and `<sprite="Folder" name=coin>`. A tag that is never closed lasts to the
/// end; anything else in angle brackets is ordinary text.
struct RichText {
    /// Stands in the text where a sprite is shown.
    static constexpr char32_t SpriteCharacter = U'\uFFFC';

    struct Span {
        int begin = 0;
        int end = 0;
        float scale = 1; ///< Of the label's size.
        std::optional<Color> color;
        std::string sprite; ///< The asset's name; such a span is one character long.
    };

    /// `baseSize` is the size to which `<size=24>` is related.
    static RichText Parse(std::string_view markup, float baseSize);
    static RichText Plain(std::string_view text);

    std::u32string characters;
    std::vector<Span> spans;
};

} // namespace Engine
