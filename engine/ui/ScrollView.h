#pragma once

#include "engine/base/Event.h"
#include "engine/content/MethodCall.h"
#include "engine/ui/AnchoredRect.h"
#include "engine/ui/Group.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

enum class ScrollAxes { Vertical, Horizontal, Both };
ENGINE_ENUM(ScrollAxes, Vertical, Horizontal, Both)

/// A mask through which a larger child is dragged. The content glides on when it is let go, and
/// springs back from beyond its ends, on real time. Code may move the content at any time. Content
/// smaller than the view rests where its pivot says.
class ScrollView final : public Mask, public DragHandler, public WheelHandler {
public:
    static void Describe(TypeBuilder<ScrollView>& type);

    /// Raised before the authored calls, in each frame in which the content has moved.
    Event<> OnScrolled;

    AnchoredRect* Content() const { return _content; }
    bool IsDragging() const { return _finger.has_value(); }

    /// Canvas units a second.
    Vec2 Velocity() const { return _velocity; }
    void SetVelocity(Vec2 velocity) { _velocity = velocity; }

    /// (0, 0) shows the content's bottom left corner and (1, 1) its top right.
    void SetNormalizedPosition(Vec2 position);

private:
    void OnDisabled() override;
    void OnLateFrame() override;
    void OnDragPossible(const PointerEvent& event) override;
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    /// 1 for an axis that scrolls, else 0.
    Vec2 AxisMask() const;
    /// The anchored positions at which the content covers the view.
    Rect Range() const;
    void Glide(float seconds);
    Vec2 ToLocal(Vec2 screenPoint) const;

    Handle<AnchoredRect> _content;
    ScrollAxes _axes = ScrollAxes::Vertical;
    bool _elastic = true;
    bool _inertia = true;
    std::vector<MethodCall> _onScroll;

    std::optional<int> _finger;
    Vec2 _grabOffset; ///< From the finger to the content's anchored position.
    Vec2 _velocity;
    std::optional<Vec2> _lastPosition;
};

} // namespace Engine
