#pragma once

#include "engine/render/RibbonRenderer.h"

#include <deque>

namespace Engine {

/// A band along the path that its object has lately taken. It starts at the object, and runs on
/// engine time.
class TrailRenderer final : public RibbonRenderer {
public:
    static void Describe(TypeBuilder<TrailRenderer>& type);

    /// For the frame loop.
    static void AdvanceAll();

    /// How long the path is remembered.
    float Seconds() const { return _seconds; }
    void SetSeconds(float seconds) { _seconds = seconds; }
    void Clear() { _marks.clear(); }

private:
    struct Mark {
        Vec3 position;
        float age = 0;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    std::vector<Knot> Knots() const override;
    void Advance(float deltaTime);

    float _seconds = 0.4f;
    /// The least distance between two marks.
    float _spacing = 0.05f;
    /// Newest first.
    std::deque<Mark> _marks;
};

} // namespace Engine
