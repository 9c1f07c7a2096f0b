/*
 * Runs registered methods, either through a stored call or by name on an object's components;
 * neither way calls an instance method on a destroyed target.
 */
#include "engine/content/MethodCall.h"

#include "engine/content/TypeInfo.h"
#include "engine/scene/Component.h"

namespace Engine {

Variant MethodCall::Invoke() const
{
    if (!method || (!method->isStatic && (!target || target->IsDestroyed())))
        return {};
    return method->call(target, arguments);
}

bool CallByName(SceneObject& object, std::string_view methodName,
                std::span<const Variant> arguments)
{
    bool wasCalled = false;
    for (Component* component : object.GetAll<Component>()) {
        const TypeInfo* type = Types::Of(*component);
        const MethodInfo* method = type ? type->FindMethod(methodName, arguments) : nullptr;
        if (!method)
            continue;
        // Set before the check for destruction, so the result tells whether a matching method
        // exists, not whether it ran.
        wasCalled = true;
        if (!component->IsDestroyed())
            method->call(component, arguments);
    }
    return wasCalled;
}

} // namespace Engine
