#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/text/Typeface.h"

/// Pictures of glyphs, made when they are first drawn. They share the sprites' pages, so that a
/// screen of images and text is one draw.
namespace Engine::GlyphCache {

struct Picture {
    TextureRegion region; ///< Without a texture for a glyph that shows nothing.
    Rect bounds;          ///< Ems from the pen.
};

/// The size at which to draw glyphs that cover `screenPixels` to the em. There are only a few, so
/// that text that grows or shrinks does not fill the pages.
int EmPixelsFor(float screenPixels);

/// `grow` thickens the glyph on every side, in ems.
const Picture& Find(const Typeface& face, std::uint32_t glyph, int emPixels, float grow);

} // namespace Engine::GlyphCache
