#include "engine/render/Texture.h"

namespace Engine {

void Texture::Write(const Bitmap& patch, int x, int y)
{
    _pixels.Paste(patch, x, y);
    auto& [first, end] = _changedRows;
    first = first == end ? y : std::min(first, y);
    end = std::max(end, y + patch.Height());
    _revision.Advance();
}

} // namespace Engine
