#pragma once

#include "engine/ui/AnchoredRect.h"

namespace Engine {

class Painter;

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
