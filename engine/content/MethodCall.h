#pragma once

#include "engine/content/Variant.h"

#include <span>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;
struct MethodInfo;

/// An authored call of a registered method, such as a button's binding. Content writes one of
///   OnButtonOk            the nearest component with that method, on this object or above it
///   $Tabs.Select(2)       a component of the named object, or the object itself (SetActive)
///   PMControl.GameStart   a static method
/// Content that names no such method does not load. A list of calls may be written as one call.
struct MethodCall {
    Handle<Object> target;
    const MethodInfo* method = nullptr;
    std::vector<Variant> arguments;

    /// Does nothing when the call is empty or its target is gone.
    Variant Invoke() const;
};

/// Calls a registered method by name on every component of `object` that has it, as animation
/// events do. False when none has.
bool CallByName(SceneObject& object, std::string_view method,
                std::span<const Variant> arguments = {});

} // namespace Engine
