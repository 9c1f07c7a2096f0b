#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// Packs small pictures into a few large textures, so that quads showing different pictures are
/// drawn in one call. Regions stay valid for as long as the pages live.
class TexturePages {
public:
    /// The pages of every sprite; they live for the whole run.
    static TexturePages& Shared();

    /// Each picture gets a rim that repeats its edge, so that stretching it stays clean. One too
    /// large for a page gets a texture of its own.
    TextureRegion Add(const Bitmap& picture);
    /// Plain white, for quads without a picture.
    TextureRegion White();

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
};

} // namespace Engine
