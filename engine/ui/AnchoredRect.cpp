/*
 * Computes the size and place of an interface element from its anchors, its canvas or its parent's
 * layout, and only when asked. The public setters for size, pivot and anchors go through
 * OnFieldsWritten, which drops the cached fit and the last driven position. A read goes through
 * Resolve, which has the rectangle above resolve itself first, then finds size and origin and
 * hands the object its local position. A position written on the object comes back through
 * OnPositionWritten and becomes an anchored position.
 */
#include "engine/ui/AnchoredRect.h"

#include "engine/content/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace Engine {

void AnchoredRect::Describe(TypeBuilder<AnchoredRect>& type)
{
    type.Name("Rect");
    type.Field("anchorMin", &AnchoredRect::_anchorMin);
    type.Field("anchorMax", &AnchoredRect::_anchorMax);
    type.Field("pivot", &AnchoredRect::_pivot);
    type.Field("pos", &AnchoredRect::_position);
    type.Field("size", &AnchoredRect::_sizeDelta);
    type.Field("z", &AnchoredRect::_depth);
    type.Field("fit", &AnchoredRect::_fit);
    type.Field("grow", &AnchoredRect::_grow);
    type.Field("loose", &AnchoredRect::_loose);
    type.Setter("anchor", &AnchoredRect::AuthorAnchor);
    type.Setter("margin", &AnchoredRect::AuthorMargin);
    type.Setter("x", &AnchoredRect::AuthorAxis<&AnchoredRect::_position, 0>);
    type.Setter("y", &AnchoredRect::AuthorAxis<&AnchoredRect::_position, 1>);
    type.Setter("width", &AnchoredRect::AuthorAxis<&AnchoredRect::_sizeDelta, 0>);
    type.Setter("height", &AnchoredRect::AuthorAxis<&AnchoredRect::_sizeDelta, 1>);
    type.Shorthand("anchor");
}

void AnchoredRect::AuthorAnchor(Anchor anchor)
{
    const Rect fractions = FractionsOf(anchor);
    // A size delta means another thing on a stretched axis, so an inherited one must go.
    for (int axis : {0, 1}) {
        // Going from Center to StretchTop widens the x span from 0 to 1, so the width delta is
        // cleared, while y keeps its span of 0 and its height.
        if (fractions.size[axis] != _anchorMax[axis] - _anchorMin[axis])
            _sizeDelta[axis] = 0;
    }
    _anchorMin = fractions.min;
    _anchorMax = fractions.Max();
    _pivot = fractions.Center();
}

// Reads the anchors and the pivot, so both must be set before. Under a Stretch anchor, left 10 and
// right 30 give a width delta of -40 and a position of 10 - 40 * 0.5 = -10, which in a parent 100
// wide leaves the element from 10 to 70.
void AnchoredRect::AuthorMargin(Vec4 margin)
{
    for (int axis : {0, 1}) {
        const float before = margin[axis];
        const float after = margin[axis + 2];
        if (_anchorMin[axis] != _anchorMax[axis])
            _sizeDelta[axis] = -(before + after);
        _position[axis] = before - (before + after) * _pivot[axis];
    }
}

AnchoredRect* AnchoredRect::Of(const SceneObject& object)
{
    // Rectangles are the only placement drivers, and this spares the search for most objects.
    return object.Driver() ? static_cast<AnchoredRect*>(object.Driver())
                           : object.Get<AnchoredRect>();
}

AnchoredRect* AnchoredRect::Around(const SceneObject* object)
{
    for (; object; object = object->Parent()) {
        if (AnchoredRect* rect = Of(*object))
            return rect;
    }
    return nullptr;
}

// A new position changes no size, so the cached fit stays and the parent's layout is not
// invalidated.
void AnchoredRect::SetAnchoredPosition(Vec2 position)
{
    _position = position;
    Owner().SetDriver(this);
    Resolve();
}

void AnchoredRect::SetSizeDelta(Vec2 sizeDelta)
{
    _sizeDelta = sizeDelta;
    OnFieldsWritten();
}

void AnchoredRect::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    OnFieldsWritten();
}

void AnchoredRect::SetAnchors(Vec2 min, Vec2 max)
{
    _anchorMin = min;
    _anchorMax = max;
    OnFieldsWritten();
}

void AnchoredRect::SetOffsets(Vec2 min, Vec2 max)
{
    _position = min + (max - min) * _pivot;
    SetSizeDelta(max - min);
}

void AnchoredRect::SetSize(Vec2 size)
{
    // The anchors already give part of the size: for 150 in a parent 200 wide, stretched all over,
    // the delta is -50. A fit or a layout slot can still lead to another size.
    SetSizeDelta(size - ParentBounds().size * (_anchorMax - _anchorMin));
}

Rect AnchoredRect::LocalBounds() const
{
    Resolve();
    return {-_pivot * _size, _size};
}

Rect AnchoredRect::ParentBounds() const
{
    const AnchoredRect* parent = Around(Owner().Parent());
    return parent ? parent->LocalBounds() : Rect{};
}

Vec3 AnchoredRect::WorldCenter() const
{
    return Owner().PointToWorld(Vec3(LocalBounds().Center(), 0));
}

Canvas* AnchoredRect::FindCanvas() const
{
    return Owner().GetInParents<Canvas>();
}

Rect AnchoredRect::ScreenBounds() const
{
    const Canvas* canvas = FindCanvas();
    return canvas ? canvas->ScreenBoundsOf(Owner(), LocalBounds()) : Rect{};
}

std::optional<Vec2> AnchoredRect::ScreenToLocal(Vec2 screenPoint) const
{
    const Canvas* canvas = FindCanvas();
    if (!canvas)
        return std::nullopt;
    // Solved in the plane's own axes, since an element may well be scaled to nothing along z.
    const Ray ray = canvas->ScreenToRay(screenPoint);
    const Mat4& toWorld = Owner().WorldMatrix();
    // Solves x * right + y * up - t * direction = ray origin - object origin, and keeps x and y.
    // The determinant is zero when the ray runs along the plane or the element is scaled to
    // nothing along x or y.
    const glm::mat3 axes(Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.direction);
    if (glm::determinant(axes) == 0)
        return std::nullopt;
    return Vec2(glm::inverse(axes) * (ray.origin - Vec3(toWorld[3])));
}

bool AnchoredRect::ContainsScreenPoint(Vec2 screenPoint) const
{
    const std::optional<Vec2> local = ScreenToLocal(screenPoint);
    return local && LocalBounds().Contains(*local);
}

void AnchoredRect::OnContentChanged()
{
    if (_fit != Fit::None)
        OnFieldsWritten();
}

void AnchoredRect::OnFieldsWritten()
{
    Owner().SetDriver(this);
    _fitted.reset();
    _driven.reset();
    if (const AnchoredRect* parent = Owner().Parent() ? Of(*Owner().Parent()) : nullptr) {
        parent->FindCompanions();
        if (parent->_layout)
            parent->_layout->Invalidate();
    }
}

void AnchoredRect::OnDestroyed()
{
    Owner().SetDriver(nullptr);
}

// The first Resolve brings the origin up to date but may drive the old position, so the last
// driven value is forgotten and the second Resolve drives the new one. With the origin at (100,
// 0), a written (130, 5) becomes an anchored (30, 5).
void AnchoredRect::OnPositionWritten(Vec3 localPosition)
{
    Resolve();
    _position = Vec2(localPosition) - _origin;
    _depth = localPosition.z;
    _driven.reset();
    Resolve();
}

void AnchoredRect::Resolve() const
{
    FindCompanions();
    const AnchoredRect* parent = Around(Owner().Parent());
    if (!parent && _canvas) {
        _size = _canvas->SizeOnScreen();
        Drive(_canvas->FaceCamera());
        return;
    }
    const Rect outer = parent ? parent->LocalBounds() : Rect{};
    if (parent && parent->_layout)
        parent->_layout->ArrangeWithin(outer);

    // A slot counts only while its giver is still the parent's layout, so one left over from a
    // former parent is ignored and the anchors apply.
    if (parent && _slotGiver && _slotGiver.Get() == parent->_layout.Get()) {
        _size = _slot.size;
        _origin = _slot.min + _slot.size * _pivot;
    } else {
        // In a parent from -100 to 100, anchors at 0.25 and 0.75 span 100. A delta of -20 makes
        // the width 80, and a centred pivot puts the origin at -100 + 50 + 50 = 0.
        const Vec2 span = outer.size * (_anchorMax - _anchorMin);
        _size = FittedSize(span + _sizeDelta);
        _origin = outer.min + outer.size * _anchorMin + span * _pivot;
    }
    Drive(Vec3(_origin + _position, _depth));
}

void AnchoredRect::Drive(Vec3 localPosition) const
{
    if (_driven == localPosition)
        return;
    _driven = localPosition;
    Owner().DrivePosition(localPosition);
}

void AnchoredRect::FindCompanions() const
{
    if (_componentsSeen == Owner().Components().size())
        return;
    _componentsSeen = Owner().Components().size();
    _canvas = Owner().Get<Canvas>();
    _layout = Owner().Get<Layout>();
    _content = _layout ? _layout.Get() : Owner().Get<Measurable>();
}

bool AnchoredRect::Fits(Fit axis) const
{
    FindCompanions();
    return (_fit == axis || _fit == Fit::Both) && _content;
}

float AnchoredRect::WantedWidth() const
{
    return Fits(Fit::Width) ? std::max(_content->PreferredWidth(), _sizeDelta.x) : _sizeDelta.x;
}

float AnchoredRect::WantedHeight(float width) const
{
    return Fits(Fit::Height) ? std::max(_content->PreferredHeight(width), _sizeDelta.y)
                             : _sizeDelta.y;
}

Vec2 AnchoredRect::FittedSize(Vec2 unfitted) const
{
    if (_fit == Fit::None)
        return unfitted;
    // The height was measured for one width, so a change of an unfitted width means measuring
    // again. A fitted width does not depend on the parent and stays until OnFieldsWritten.
    if (!_fitted || (!Fits(Fit::Width) && _fitted->x != unfitted.x)) {
        const float width = Fits(Fit::Width) ? WantedWidth() : unfitted.x;
        _fitted = Vec2(width, WantedHeight(width));
    }
    return {_fitted->x, Fits(Fit::Height) ? _fitted->y : unfitted.y};
}

Vec2 FractionOf(Align align)
{
    // Relies on the order of Align, three to a row from the top: Right is 5, so x is 5 % 3 = 2 and
    // y is 2 - 5 / 3 = 1, halved to (1, 0.5).
    const int index = static_cast<int>(align);
    return Vec2(index % 3, 2 - index / 3) * 0.5f;
}

Rect FractionsOf(Anchor anchor)
{
    switch (anchor) {
    case Anchor::StretchTop:
        return {{0, 1}, {1, 0}};
    case Anchor::StretchMiddle:
        return {{0, 0.5f}, {1, 0}};
    case Anchor::StretchBottom:
        return {{0, 0}, {1, 0}};
    case Anchor::StretchLeft:
        return {{0, 0}, {0, 1}};
    case Anchor::StretchCenter:
        return {{0.5f, 0}, {0, 1}};
    case Anchor::StretchRight:
        return {{1, 0}, {0, 1}};
    case Anchor::Stretch:
        return {{0, 0}, {1, 1}};
    default:
        // The first nine values of Anchor and Align must keep the same order for this cast. The
        // empty size makes both anchors one point.
        return {FractionOf(static_cast<Align>(anchor)), {}};
    }
}

Rect Inset(const Rect& rect, Vec4 insets)
{
    const Vec2 bottomLeft(insets[0], insets[1]);
    const Vec2 topRight(insets[2], insets[3]);
    return {rect.min + bottomLeft, glm::max(rect.size - bottomLeft - topRight, Vec2(0))};
}

} // namespace Engine
