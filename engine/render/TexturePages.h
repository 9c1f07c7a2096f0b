#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// Packs small pictures into a few large textures, so that quads showing different pictures are
/// drawn in one call. Regions stay valid until the pages are cleared.
///
/// Once drawn, a page's pixels live only on the graphics device, so the pages go with it: whoever
/// keeps a region also keeps the Generation in which it was added, and adds its picture again when
/// that has passed.
class TexturePages {
public:
    /// The pages of every sprite, glyph and dot; cleared whenever the device goes.
    static TexturePages& Shared();

    /// Drops every page and starts a new generation.
    void Clear();
    int Generation() const { return _generation; }

    /// Each picture gets a rim that repeats its edge, so that stretching it stays clean. One too
    /// large for a page gets a texture of its own.
    TextureRegion Add(const Bitmap& picture);
    /// Plain white, for quads without a picture.
    TextureRegion White();
    /// A white disc with a soft edge: the picture of particles, lines and trails that have no
    /// sprite.
    TextureRegion SoftDot();

private:
    /// A row of pictures of about one height.
    struct Shelf {
        Texture* page = nullptr;
        int top = 0;
        int height = 0;
        int usedWidth = 0;
    };

    Shelf& ShelfFor(int width, int height);
    Texture& NewTexture(Bitmap pixels);

    std::vector<std::unique_ptr<Texture>> _textures;
    std::vector<Shelf> _shelves;
    TextureRegion _white;
    TextureRegion _softDot;
    int _generation = 0;
};

} // namespace Engine
