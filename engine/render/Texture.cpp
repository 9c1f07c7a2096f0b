/*
 * Changes go into the pixels while the texture holds them, and queue as patches for the device
 * afterwards.
 */
#include "engine/render/Texture.h"

namespace Engine {

void Texture::Write(const Bitmap& patch, int x, int y)
{
    if (_hasPixels)
        _pixels.Paste(patch, x, y);
    else
        _patches.push_back({patch, x, y});
    _revision.Advance();
}

void Texture::GiveUpPixels() const
{
    _pixels = {};
    _hasPixels = false;
}

} // namespace Engine
