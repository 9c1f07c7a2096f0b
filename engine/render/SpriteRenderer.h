#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// Draws a sprite in its object's XY plane, unlit and from both sides. A sprite with a border is
/// sliced when it is given a size.
class SpriteRenderer final : public Renderer {
public:
    static void Describe(TypeBuilder<SpriteRenderer>& type);

    void SetSprite(Sprite* sprite) { _sprite = sprite; }
    Color Tint() const { return _color; }
    void SetTint(Color color) { _color = color; }
    /// In the object's units: the sprite's own size until one is set.
    Vec2 Size() const;
    void SetSize(Vec2 size) { _size = size; }

    Bounds WorldBounds() const override;

private:
    void Draw(DrawList& list) override;
    Rect LocalRect() const;

    Handle<Sprite> _sprite;
    Color _color;
    std::optional<Vec2> _size;
    Blend _blend = Blend::Alpha;
    bool _facesCamera = false;
    /// Shows through whatever stands in front of it.
    bool _onTop = false;
};

} // namespace Engine
