#pragma once

#include "engine/base/Math.h"

// What a component implements to hear of fingers. An event goes to the running components of one
// object: the one under the finger, or the nearest above it that has such a handler. An object with
// a handler and a rectangle can be touched even where it draws nothing.

namespace Engine {

/// Positions are screen pixels.
struct PointerEvent {
    int finger = 0;
    Vec2 position;
    Vec2 delta; ///< Since this finger's last event.
    Vec2 pressPosition;
};

class PointerHandler {
protected:
    virtual ~PointerHandler() = default;
};

class PressHandler : public virtual PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down: on release, or when the finger is cancelled or passes to a drag.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// The finger was lifted over the object on which it went down.
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// A drag that begins above the pressed object takes the finger from it, and cancels its click.
class DragHandler : public virtual PointerHandler {
public:
    /// A finger went down on or below this object.
    virtual void OnDragPossible(const PointerEvent&) {}
    /// Asked once the finger has passed the drag threshold; false passes the drag upwards.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class WheelHandler : public virtual PointerHandler {
public:
    virtual void OnWheel(float notches) = 0;
};

/// The selected object is the one that was pressed last.
class SelectHandler {
public:
    virtual void OnSelect() {}
    virtual void OnDeselect() {}

protected:
    ~SelectHandler() = default;
};

} // namespace Engine
