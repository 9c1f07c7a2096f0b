#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/AnchoredRect.h"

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

/// Something that a canvas draws. It fills its object's rectangle, or without one the parent's.
class Graphic : public Component, public Measurable {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color Tint() const { return _color; }
    void SetTint(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether a pointer over it stops here. Images do unless told otherwise; labels do not.
    bool BlocksPointers() const { return _blocksPointers; }
    void SetBlocksPointers(bool blocks) { _blocksPointers = blocks; }

    /// Null only outside any rectangle.
    AnchoredRect* Area() const { return AnchoredRect::Around(&Owner()); }
    Rect LocalBounds() const;

    virtual void Paint(Painter& painter) const = 0;
    void OnFieldsWritten() override { ReportNewPreferredSize(); }

protected:
    void ReportNewPreferredSize();

private:
    Color _color;
    bool _blocksPointers = true;
};

} // namespace Engine
