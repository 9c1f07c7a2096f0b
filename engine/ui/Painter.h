#pragma once

#include "engine/render/DrawList.h"

namespace Engine {

class Sprite;

/// Adds the flat shapes of one element to a draw list, in the element's own space.
class Painter {
public:
    struct Settings {
        Mat4 toWorld;
        float pixelsPerUnit = 1; ///< How sharp pictures need to be.
        Color tint;
        std::optional<Rect> scissor;
        const Sprite* spriteOverride = nullptr;
        bool depthTest = false;
    };

    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    Painter(DrawList& list, const Settings& settings) : _list(list), _settings(settings) {}

    float PixelsPerUnit() const { return _settings.pixelsPerUnit; }
    const Sprite* SpriteOverride() const { return _settings.spriteOverride; }
    /// The alpha that will multiply every colour.
    float Alpha() const { return _settings.tint.a; }

    void AddQuad(const Texture* texture, const std::array<Corner, 4>& corners);
    void AddPicture(const Rect& bounds, const TextureRegion& picture, Color color);

private:
    DrawList& _list;
    Settings _settings;
};

} // namespace Engine
