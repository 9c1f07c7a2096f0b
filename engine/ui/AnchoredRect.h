#pragma once

#include "engine/base/Math.h"
#include "engine/content/Enum.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// A place in a rectangle.
enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
ENGINE_ENUM(Align, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// From (0, 0) at the bottom left to (1, 1).
Vec2 FractionOf(Align align);

/// The usual ways to tie a rectangle to its parent: at a place, along a line, or all over.
// clang-format off
enum class Anchor {
    TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
    StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight, Stretch
};
// clang-format on
ENGINE_ENUM(Anchor, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight,
            StretchTop, StretchMiddle, StretchBottom, StretchLeft, StretchCenter, StretchRight,
            Stretch)

/// The anchor's corners as fractions of the parent.
Rect FractionsOf(Anchor anchor);

/// Takes `insets` (left, bottom, right, top) off a rectangle.
Rect Inset(const Rect& rect, Vec4 insets);

class Canvas;
class Layout;

/// Something that knows how much room it would like: a label, an image, a layout.
class Measurable {
public:
    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;

protected:
    ~Measurable() = default;
};

enum class Fit { None, Width, Height, Both };
ENGINE_ENUM(Fit, None, Width, Height, Both)

/// The rectangle of an interface element, in canvas units with y up. Content calls it `Rect`.
///
/// Two anchors, given as fractions of the parent's rectangle, span a box. The element is as large
/// as that box plus its size delta, and its pivot lies at the anchored position from the same
/// fraction of the box. The pivot is the object's position, which may also be written directly.
///
/// Nothing is computed until it is read, and what is read is always up to date, also on inactive
/// objects and templates. An object without a rectangle passes its parent's on.
class AnchoredRect final : public Component, private PlacementDriver {
public:
    static void Describe(TypeBuilder<AnchoredRect>& type);

    /// The object's own rectangle, or null.
    static AnchoredRect* Of(const SceneObject& object);
    /// The object's own rectangle or else the nearest above it.
    static AnchoredRect* Around(const SceneObject* object);

    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position);
    Vec2 SizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The bottom left and top right corners, measured from their anchors.
    Vec2 OffsetMin() const { return _position - _sizeDelta * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + _sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return LocalBounds().size; }
    void SetSize(Vec2 size);
    /// In the object's own space, whose origin is the pivot.
    Rect LocalBounds() const;
    /// The rectangle that the anchors refer to, in the parent's space.
    Rect ParentBounds() const;
    Vec3 WorldCenter() const;

    /// The nearest canvas, on this object or above it.
    Canvas* FindCanvas() const;
    /// The upright box of screen pixels around the rectangle.
    Rect ScreenBounds() const;
    /// Where the line of sight through a screen point meets this object's plane, in its own space.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// For a Measurable on this object whose wishes have changed.
    void OnContentChanged();
    void OnFieldsWritten() override;

private:
    friend class Layout;

    void OnCreated() override { OnFieldsWritten(); }
    void OnDestroyed() override;
    void Settle() override { Resolve(); }
    void OnPositionWritten(Vec3 localPosition) override;

    void Resolve() const;
    void FindCompanions() const;
    bool Fits(Fit axis) const;
    float WantedWidth() const;
    float WantedHeight(float width) const;
    Vec2 FittedSize(Vec2 unfitted) const;
    void Drive(Vec3 localPosition) const;

    void AuthorAnchor(Anchor anchor);
    void AuthorMargin(Vec4 margin);
    template <Vec2 AnchoredRect::* Field, int Axis>
    void AuthorAxis(float value)
    {
        (this->*Field)[Axis] = value;
    }

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _position;
    Vec2 _sizeDelta;
    float _depth = 0;
    Fit _fit = Fit::None;
    float _grow = 0;     ///< Its share of the room left over in a row or column.
    bool _loose = false; ///< Left alone by the parent's layout.

    mutable Vec2 _size;
    mutable Vec2 _origin; ///< Where the pivot would be at an anchored position of zero.
    mutable std::optional<Vec3> _driven;
    mutable std::optional<Vec2> _fitted;
    mutable std::size_t _componentsSeen = 0;
    mutable Handle<Canvas> _canvas;
    mutable Handle<Layout> _layout;
    mutable Handle<Measurable> _content;
    Handle<const Layout> _slotGiver;
    Rect _slot;
};

} // namespace Engine
