#pragma once

#include "engine/render/Renderer.h"
#include "engine/ui/TextBlock.h"

namespace Engine {

/// Text in the 3D world, in its object's XY plane and read from negative z. Its font size and its
/// box are in hundredths of a world unit, as sprites are.
class WorldLabel final : public Renderer, public TextBlock {
public:
    static void Describe(TypeBuilder<WorldLabel>& type);

    Color Tint() const { return _color; }
    void SetTint(Color color) { _color = color; }

    Bounds WorldBounds() const override;
    void OnFieldsWritten() override;
    std::string FindContentProblem() const override { return FindStyleProblem(); }

private:
    void Draw(DrawList& list) override;
    Rect Box() const override { return {_box * -0.5f, _box}; }
    void OnStyleChosen(const TextStyle& style) override { _color = style.color; }
    Mat4 ToWorld() const;

    Color _color;
    Vec2 _box;
    bool _depthTest = true;
};

} // namespace Engine
