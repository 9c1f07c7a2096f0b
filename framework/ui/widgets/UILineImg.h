#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/AnchoredRect.h"

namespace OrbPackage {

/// Draws a line through points, as one round-ended image for each segment.
class UILineImg final : public Engine::Component {
public:
    static void Describe(Engine::TypeBuilder<UILineImg>& type);

    /// Replaces the anchor's children with the segments.
    void UpdateUI();
    Engine::Vec2 GetPos(int index) const;
    /// Degrees anticlockwise from +x.
    static float GetAngle(Engine::Vec2 from, Engine::Vec2 to);

    /// A sliced disc.
    Engine::Handle<Engine::Sprite> circleSpr;
    float lineWidth = 1;
    Engine::Color color;
    Engine::Handle<Engine::AnchoredRect> anchor;
    std::vector<Engine::Vec2> points;
    /// The points are fractions of the anchor's size.
    bool posMode = false;

private:
    void AddSegment(int index);
};

} // namespace OrbPackage
