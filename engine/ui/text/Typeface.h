#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One installed font file, opened when it is first needed and kept from then on.
/// Lengths are in ems unless they are said to be pixels.
class Typeface {
public:
    struct Glyph {
        std::uint32_t index = 0;
        int character = 0; ///< Where in the text its cluster starts.
        float advance = 0;
        Vec2 offset;
    };

    struct Bitmap {
        int width = 0;
        int height = 0;
        Vec2 topLeft;                       ///< Pixels from the pen, y up.
        std::vector<std::uint8_t> coverage; ///< Top row first.
    };

    /// The face that shows `character`: that of `family` (which may be empty), else the first of
    /// the selected language's families that has it, else of the game's other families, else any
    /// installed one. Throws without any font.
    static Typeface& For(char32_t character, const std::string& family);
    /// The installed face that best matches the family's bold weight.
    static Typeface& OfFamily(const std::string& family);
    /// The families that draw the selected language, first to last. Texts shaped from now on use
    /// them.
    static void SetLanguageFamilies(std::vector<std::string> families);

    Typeface(const std::string& file, int index);
    ~Typeface();

    bool Has(char32_t character) const;

    /// Shapes the characters from `begin` up to `end`; the rest of the text is their context.
    std::vector<Glyph> Shape(std::u32string_view text, int begin, int end) const;

    /// Draws a glyph grown on every side by `growPixels`, with rounded corners.
    Bitmap Rasterise(std::uint32_t glyph, int emPixels, float growPixels) const;

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

} // namespace Engine
