/*
 * Turns characters into placed glyphs and glyphs into coverage bitmaps. The same font file is
 * opened twice, by HarfBuzz for shaping and by FreeType for drawing, and glyph indices from the
 * one are valid in the other. Shaping works in font units and returns ems, so its result serves
 * every text size; only rasterising depends on pixels. A grown glyph is drawn as a stroked band,
 * with the plain glyph then merged into it.
 */
#include "engine/ui/text/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace Engine {
namespace {

/// FreeType's lengths are in 64ths of a pixel.
constexpr float SubPixels = 64;

// The lambda drops whatever the release function returns and carries no state. A null pointer is
// not released.
template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>;

/// Never released, since faces in class-wide state may outlive any owner.
FT_Library Library()
{
    // Made once, on the first call. If the start throws, the next call tries again.
    static const FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            throw std::runtime_error("FreeType could not be started");
        return made;
    }();
    return library;
}

Typeface::Bitmap CopyBitmap(const FT_BitmapGlyphRec& glyph)
{
    Typeface::Bitmap bitmap{.width = static_cast<int>(glyph.bitmap.width),
                            .height = static_cast<int>(glyph.bitmap.rows),
                            .topLeft = Vec2(glyph.left, glyph.top)};
    for (int y = 0; y < bitmap.height; ++y) {
        // The pitch is the distance between rows in bytes and may exceed the width. With width 5
        // and pitch 8, row 2 is read at byte 16 and lands at byte 10 of the packed copy.
        const unsigned char* row = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

/// The slot's outline, or with a radius the band that a round pen draws along it.
Typeface::Bitmap Render(FT_GlyphSlot slot, float penRadius)
{
    // A copy of the slot's glyph, so the slot stays as loaded and can be rendered a second time
    // with another radius.
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0)
        return {};
    FT_Stroker stroker = nullptr;
    if (penRadius > 0 && FT_Stroker_New(Library(), &stroker) == 0) {
        FT_Stroker_Set(stroker, static_cast<FT_Fixed>(penRadius * SubPixels),
                       FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Stroking and the conversion below each replace the glyph and free the one they were
        // given. On failure the pointer keeps the old glyph, so the single release at the end fits
        // every path.
        FT_Glyph_Stroke(&glyph, stroker, true);
        FT_Stroker_Done(stroker);
    }
    Typeface::Bitmap bitmap;
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

void AddInto(Typeface::Bitmap& band, const Typeface::Bitmap& body)
{
    // Rows count downwards while topLeft has y up, hence the swapped subtraction. A body at (1,
    // 10) in a band at (-1, 12) gives left 2 and top 2. The loop bounds clip whatever lies outside
    // the band.
    const int left = static_cast<int>(body.topLeft.x - band.topLeft.x);
    const int top = static_cast<int>(band.topLeft.y - body.topLeft.y);
    for (int y = std::max(0, -top); y < std::min(body.height, band.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(body.width, band.width - left); ++x) {
            std::uint8_t& target = band.coverage[(top + y) * band.width + left + x];
            // The larger coverage wins, since a sum could pass 255 where the soft edges overlap.
            target = std::max(target, body.coverage[y * body.width + x]);
        }
    }
}

} // namespace

struct Typeface::Native {
    Owned<FT_FaceRec, FT_Done_Face> face;
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Typeface::Typeface(const std::string& file, int index) : _native(std::make_unique<Native>())
{
    FT_Face face = nullptr;
    if (FT_New_Face(Library(), file.c_str(), index, &face) != 0)
        throw std::runtime_error(fmt::format("{}: not a usable font", file));
    _native->face.reset(face);

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    // The upper bits of a FreeType index choose a named instance; the face number is in the lower
    // 16, so 0x20001 becomes 1. The font keeps its own references to the tables and the file data,
    // so both owners here may let go.
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(blob.get(), index & 0xFFFF));
    _native->shaper.reset(hb_font_create(tables.get()));
}

// Defined here, where Native is a complete type that the unique_ptr can delete.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const
{
    // Index 0 is the font's glyph for missing characters.
    return FT_Get_Char_Index(_native->face.get(), character) != 0;
}

std::vector<Typeface::Glyph> Typeface::Shape(std::u32string_view text, int begin, int end) const
{
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // Clusters count from the start of the whole text, not from `begin`: shaping from 5 gives
    // clusters of 5 and up.
    hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(text.data()),
                        static_cast<int>(text.size()), begin, end - begin);
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would close up under an outline, and leave a caret no place between its letters.
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                   HB_FEATURE_GLOBAL_END};
    hb_shape(_native->shaper.get(), buffer.get(), &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // The HarfBuzz font keeps its default scale of one unit per font unit, so an advance of 600 in
    // a face of 1000 units is 0.6 em.
    const float unitsPerEm = _native->face->units_per_EM;
    std::vector<Glyph> glyphs;
    glyphs.reserve(count);
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, static_cast<int>(infos[i].cluster),
                          static_cast<float>(positions[i].x_advance) / unitsPerEm,
                          Vec2(positions[i].x_offset, positions[i].y_offset) / unitsPerEm});
    }
    return glyphs;
}

Typeface::Bitmap Typeface::Rasterise(std::uint32_t glyph, int emPixels, float growPixels) const
{
    FT_Face face = _native->face.get();
    // This changes the face's size and slot although the method is const, so calls on one face
    // must not overlap. Embedded bitmaps are refused because the stroker needs an outline.
    if (FT_Set_Pixel_Sizes(face, 0, emPixels) != 0 ||
        FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    Bitmap body = Render(face->glyph, 0);
    if (growPixels <= 0 || body.coverage.empty())
        return body;
    Bitmap band = Render(face->glyph, growPixels);
    // The band follows the contour on both sides and can leave the middle of a thick stroke
    // hollow; the body fills it.
    AddInto(band, body);
    return band;
}

} // namespace Engine
